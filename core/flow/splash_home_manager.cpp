/*
 * Runs the title screen from start-up to the map. OnStart either asks for consent or goes straight
 * to LoadMap, and agreeing leads to the same routine. Once the map is loaded, BringInTitle shows
 * the Play button, whose click starts Leave. Leave clears the stage, destroys the splash and hands
 * over to MapManager. The splash must outlive its own scene for this, as its routines run on while
 * the map takes over.
 */
#include "core/flow/splash_home_manager.h"

#include "core/game_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/service_settings.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "core/utils/saturating.h"
#include "economy/analytics/analytics_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/map/map_manager.h"
#include "platform/url_opener.h"

namespace Corvella::Scripts {

void SplashHomeManager::Describe(Type<SplashHomeManager>& type) {
    type.Field("LoadingBarFill", &SplashHomeManager::LoadingBarFill)
        .Field("BlackBG", &SplashHomeManager::BlackBG)
        .Field("SplashObj", &SplashHomeManager::SplashObj)
        .Field("LoadingBarObj", &SplashHomeManager::LoadingBarObj)
        .Field("PlayButtonObj", &SplashHomeManager::PlayButtonObj)
        .Field("PrivacyScreenObj", &SplashHomeManager::PrivacyScreenObj)
        .Field("LogoObject", &SplashHomeManager::LogoObject)
        .Field("CharacterLeftObj", &SplashHomeManager::CharacterLeftObj)
        .Field("CharacterRightObj", &SplashHomeManager::CharacterRightObj)
        .Field("VersionText", &SplashHomeManager::VersionText)
        .Operation("PlayButtonClicked", &SplashHomeManager::PlayButtonClicked)
        .Operation("PrivacyButtonClicked", &SplashHomeManager::PrivacyButtonClicked)
        .Operation("TermsOfUseButtonClicked", &SplashHomeManager::TermsOfUseButtonClicked)
        .Operation("AgreeButtonClicked", &SplashHomeManager::AgreeButtonClicked);
}

void SplashHomeManager::OnCreate() {
    object().KeepAcrossScenes();
    // The black backdrop is kept separately, since it is still fading after the splash object has
    // been destroyed.
    BlackBG->object().KeepAcrossScenes();
}

void SplashHomeManager::OnStart() {
    constexpr int kLastLevelWithFinger = 3;
    const PlayerProgressData& progress = Record();
    Prefs().SetInt(Pref::kWasPlayButtonClickedOnSplash, 0);
    Prefs().SetInt(Pref::kIsSplashShowing, 1);
    Prefs().SetInt(Pref::kPlayerFirstTimeFlow, 0);
    Log::Info("$$$$$$$$$$$$$$$ SPLASH CALLED ");
    // Levels 1 to 3 store 0, so the finger still counts as not shown; from level 4 on it stores 1.
    Prefs().SetInt(Pref::kIsTaskIconTutorialFingerShown, progress.MatchLevelNum() > kLastLevelWithFinger);
    LoadingBarFill->fillAmount = 0;

    if (progress.isPrivacyTermsAccepted()) {
        StartRoutine(LoadMap());
    } else {
        AskForConsent();
    }
    CallAfter(1, [this] { VersionText->SetText(VersionLine()); });
}

void SplashHomeManager::AskForConsent() {
    // Set on the consent path alone, and later read by PlayButtonClicked to decide whether to log
    // the third first-launch event.
    isFirstLaunch = true;
    const platform::SystemLanguage language = Services().device->Language();
    Log::Info("Application.systemLanguage :: {}", platform::NameOf(language));
    // The device language is applied here, so a start with the terms already accepted does not
    // choose it again.
    LocalizationService::Instance->ChooseLanguage(language);

    PrivacyScreenObj->SetActive(true);
    Animate(*PrivacyScreenObj).LocalMoveY(0, 0.8f);
    LoadingBarObj->SetActive(false);
    // Overrides the 0 that OnStart wrote a moment earlier, so this must stay after that write.
    Prefs().SetInt(Pref::kPlayerFirstTimeFlow, 1);
    CallAfter(0.3f, [] {
        AnalyticsManager::LogBasicEvent("FIRST_1_PRIVACYSHOWN");
        AnalyticsManager::LogContentUsed("GAME_START");
        AnalyticsManager::LogPrivacyScreenAction("PRIVACY_SHOW");
    });
}

void SplashHomeManager::PrivacyButtonClicked() {
    AnalyticsManager::LogPrivacyScreenAction("PRIVACY_BT_CLICK");
    Services().urls->Open(ServiceSettings::Load().privacyUrl);
}

void SplashHomeManager::TermsOfUseButtonClicked() {
    AnalyticsManager::LogPrivacyScreenAction("TERM_BT_CLICK");
    Services().urls->Open(ServiceSettings::Load().termsUrl);
}

void SplashHomeManager::AgreeButtonClicked() {
    AnalyticsManager::LogPrivacyScreenAction("AGREE_BT_CLICK");
    // Stored before the map starts loading; the next OnStart reads it and skips the consent
    // screen.
    Record().SetIsPrivacyTermsAccepted(1);
    AnalyticsManager::LogBasicEvent("FIRST_2_PRIVACYIAGREE");
    StartRoutine(LoadMap());
    AnalyticsManager::LogBreadCrumbMessage("PRIVACY_AGREED");
}

Routine SplashHomeManager::LoadMap() {
    Animate(*PrivacyScreenObj).LocalMoveY(1000, 1);
    LoadingBarObj->SetActive(true);
    // Kept in a local, so the log line after the load reports the number counted for this start.
    const int session = AddCounts(Record().SessionCounter(), 1);
    Record().SetSessionCounter(session);
    co_await NextFrame();

    PrivacyScreenObj->SetActive(false);
    const auto load = Scenes::LoadInBackground(GameManager::MAP_SCENE);
    // The frame is awaited before the progress is read. When the load finishes during that wait,
    // the body still copies the last progress to the bar before the loop ends.
    while (!load->isDone) {
        co_await NextFrame();
        LoadingBarFill->fillAmount = load->progress;
    }
    Log::Info("PlayerProgressData.Instance.SessionCounter :: {}", session);
    co_await Seconds(0.1f);
    BringInTitle();
}

// Runs after the map has loaded, so Play cannot be pressed before there is a map to go to. The
// pieces arrive in turn: the characters after 1 second, the logo after 1.2 and the button after
// 1.7.
void SplashHomeManager::BringInTitle() {
    LoadingBarObj->SetActive(false);
    PlayButtonObj->SetActive(true);
    Animate(*LogoObject).LocalMoveY(0, 1).With(Ease::InOutBack).After(0.2f);
    Animate(*PlayButtonObj).LocalMoveY(0, 1).With(Ease::InOutBack).After(0.7f);
    PlaySound(Sound::SlideSwoosh, 0.5f);
    Animate(*CharacterLeftObj).LocalMoveX(0, 1).With(Ease::InOutBack);
    Animate(*CharacterRightObj).LocalMoveX(0, 1).With(Ease::InOutBack);
}

void SplashHomeManager::PlayButtonClicked() {
    // The first click sets the flag, and further clicks while the title is leaving do nothing. A
    // second Leave would animate and destroy the same objects again.
    if (std::exchange(isPlayButtonClicked, true)) return;
    PlaySound(Sound::ButtonClick);
    if (isFirstLaunch) AnalyticsManager::LogBasicEvent("FIRST_3_PLAYBUTTONCLICKED");
    const platform::Device& device = *Services().device;
    AnalyticsManager::LogBreadCrumbMessage(
        fmt::format("PLAY_CLICKED_Ver:{}:Language:{}", device.AppVersion(), platform::NameOf(device.Language())));
    StartRoutine(Leave());
}

Routine SplashHomeManager::Leave() {
    co_await Seconds(0.1f);
    PlaySound(Sound::SlideSwoosh, 0.5f);
    Animate(*LogoObject).LocalMoveY(400, 0.5f).With(Ease::InBack);
    Animate(*PlayButtonObj).LocalMoveY(-400, 0.5f).With(Ease::InBack);
    Animate(*CharacterLeftObj).LocalMoveX(-600, 0.5f).With(Ease::InBack);
    Animate(*CharacterRightObj).LocalMoveX(600, 0.5f).With(Ease::InBack);
    // The moves last from 0.1 to 0.6 seconds after the click. This fade waits for them and runs
    // from 0.6 to 1.1, which is when the one-second wait below ends and the splash is switched
    // off.
    Animate(*SplashObj).Fade(0, 0.5f).With(Ease::InQuad).After(0.5f);
    co_await Seconds(1);

    SplashObj->SetActive(false);
    BlackBG->Animate().Fade(0, 1);
    // The backdrop times its own end, because the splash goes a tenth of a second from now and
    // could not do it later.
    BlackBG->object().DestroyAfter(1);
    co_await Seconds(0.1f);

    // Cleared before the map sequence begins, so that code started by it no longer finds the
    // splash marked as showing.
    Prefs().SetInt(Pref::kIsSplashShowing, 0);
    // The splash is gone after this line, so what follows must not touch its members; the last
    // call goes through a static reference.
    object().DestroyNow();
    MapManager::Instance->ShowMapSequenceOnPlayButtonClick();
}

}  // namespace Corvella::Scripts
