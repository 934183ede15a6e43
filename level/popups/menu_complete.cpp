/*
 * Counts up the saved pay of a won level and then offers the ways onward. Enabling the popup
 * blanks it and starts a routine that reads both amounts from the player's record, shows them one
 * after the other and ends with either the buttons or a touch prompt. A rewarded video reports
 * back through a global event, to which the popup listens from OnEnable to OnDisable. The record
 * is the shared state: what is doubled or filled in here is written there as well as shown. Its
 * coin amount goes to the counter of stars and its gems amount to the counter of coins.
 */
#include "level/popups/menu_complete.h"

#include "core/game_manager.h"
#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "economy/ads/ads_manager.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/global_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

namespace {

// Compared with the saved number, which the win has already raised. Winning level 1 leaves 2 and
// shows the touch prompt, and winning level 2 leaves 3 and shows the buttons.
constexpr int kFirstLevelWithButtons = 3;

/// The words that the result's voice line is about to say.
std::string Title() {
    // The stored index picks by position, so the order of the keys must stay in step with the
    // voice lines. Index 5 gives "youaregenius", while 6 or a negative number falls back to
    // "welldone".
    constexpr std::array kKeys{"greatjob", "welldone", "youdidit", "supercool", "keepitup", "youaregenius"};
    const int index = Prefs().GetInt(Pref::kMatchBlastResultMessageIndex);
    return Translate(index >= 0 && index < std::ssize(kKeys) ? kKeys[index] : "welldone");
}

void NotePress(std::string_view button) {
    // The number logged is the saved one, so after a win on level 5 the message carries 6.
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("MATCH_RESULT_{}_PRESSED_{}", button, Record().MatchLevelNum()));
}

}  // namespace

void MenuComplete::Describe(Type<MenuComplete>& type) {
    type.Extends<Popup>()
        .Field("stars", &MenuComplete::stars)
        .Field("character", &MenuComplete::character)
        .Field("CoinsText", &MenuComplete::CoinsText)
        .Field("GemsText", &MenuComplete::GemsText)
        .Field("GemsObj", &MenuComplete::GemsObj)
        .Field("BottomButtonRootObj", &MenuComplete::BottomButtonRootObj)
        .Field("ContinueButtonObj", &MenuComplete::ContinueButtonObj)
        .Field("NextButtonObj", &MenuComplete::NextButtonObj)
        .Field("AdButtonReward", &MenuComplete::AdButtonReward)
        .Field("TouchToContinueObj", &MenuComplete::TouchToContinueObj)
        .Field("GraceCharacterObj", &MenuComplete::GraceCharacterObj)
        .Field("ResultTitleText", &MenuComplete::ResultTitleText)
        .Operation("AdButtonClicked", &MenuComplete::AdButtonClicked)
        .Operation("NextButtonPressed", &MenuComplete::NextButtonPressed)
        .Operation("ContinueButtonPressed", &MenuComplete::ContinueButtonPressed)
        .Operation("Home", &MenuComplete::Home)
        .Operation("AnimateCharacter", &MenuComplete::AnimateCharacter);
}

void MenuComplete::OnEnable() {
    for (const Ref<Object>& star : stars) star->SetActive(false);
    for (const Ref<Object>& part : {GemsObj, ContinueButtonObj, NextButtonObj, AdButtonReward}) part->SetActive(false);
    // Both counters start from 0, because UpdateReward counts from the value on show to the new
    // one.
    CoinsText->SetValue(0);
    GemsText->SetValue(0);
    StartRoutine(CountRewards());
    Animate(*GraceCharacterObj).LocalMoveX(0, 1).With(Ease::InOutBack);
    ResultTitleText->SetText(Title());
    GlobalManager::Instance->OnRewardedWatchViewRewardEvent.Subscribe(this, &MenuComplete::WatchVideoRewardedAdsRedeem);
}

// Pairs with the subscription in OnEnable. Without it a hidden popup would go on answering video
// rewards and double the amount in the record.
void MenuComplete::OnDisable() { GlobalManager::Instance->OnRewardedWatchViewRewardEvent.Unsubscribe(this); }

Routine MenuComplete::CountRewards() {
    co_await Seconds(0.5f);
    // A record without a positive amount gets the default, and gets it written back, so that the
    // record agrees with what the player sees.
    if (Record().isLastMatchWon_CoinAmount() <= 0) {
        Record().SetIsLastMatchWon_CoinAmount(LevelManager::Instance->DEFAULT_WIN_COINS);
    }
    CoinsText->UpdateReward(Record().isLastMatchWon_CoinAmount());

    co_await Seconds(0.2f);
    GemsObj->SetActive(true);
    GemsText->UpdateReward(Record().isLastMatchWon_GemsAmount());
    Log::Info("*********** PlayerProgressData.Instance.MatchLevelNum :: {}", Record().MatchLevelNum());
    if (Record().MatchLevelNum() >= kFirstLevelWithButtons) {
        ShowButtons();
    } else {
        TouchToContinueObj->SetActive(true);
    }
}

void MenuComplete::ShowButtons() {
    AdButtonReward->SetActive(AdsManager::CanOfferVideo());
    ContinueButtonObj->SetActive(true);
    RiseIn(*BottomButtonRootObj, 1);
    // When the match content has run out there is no next level to offer, and Continue remains as
    // the way on.
    NextButtonObj->SetActive(!GlobalManager::Instance->isMatch3ContentMaxReached());
    RiseIn(*NextButtonObj, 1.2f);
}

// Takes the current height as the resting place, drops the object 250 below it and lets it climb
// back: from -400 it jumps to -650 and returns to -400. Called again during the climb, it would
// take a height halfway as the resting place.
void MenuComplete::RiseIn(Object& target, float seconds) {
    const float place = target.LocalPosition().y;
    target.SetLocalY(place - 250);
    Animate(target).LocalMoveY(place, seconds);
}

void MenuComplete::AdButtonClicked() {
    // Checked again, since a video on offer when the button appeared may be gone by the time of
    // the press.
    if (!AdsManager::CanOfferVideo()) return;
    AdButtonReward->SetActive(false);
    NotePress("WATCHVIDEO");
    AdsManager::Instance->ShowRewardedAd(RewardedVideoPlacement::RESULTSCREEN);
}

void MenuComplete::WatchVideoRewardedAdsRedeem(RewardedVideoPlacement placement) {
    const int coins = Record().isLastMatchWon_GemsAmount();
    // The event also reports videos watched for other purposes, such as buying moves, and those
    // must not double the pay.
    if (placement != RewardedVideoPlacement::RESULTSCREEN || coins <= 0) return;
    // The record is changed along with the display, so 20 becomes 40 in both. UpdateReward takes
    // the new total, not the increase.
    Record().SetIsLastMatchWon_GemsAmount(coins * 2);
    GemsText->UpdateReward(coins * 2);
}

void MenuComplete::NextButtonPressed() {
    NotePress("NEXT");
    PlaySound(Sound::ButtonClick);
    // The level manager still holds the level just won and has to be moved on before the next
    // popup opens.
    LevelManager::Instance->levelNum = Record().MatchLevelNum();
    GameManager::Instance->openNextLevel = false;
    Log::Info("MATCH LEVEL NUM :: {}", Record().MatchLevelNum());
    PopupManager::Instance->playResultNext->Show();
}

void MenuComplete::ContinueButtonPressed() {
    NotePress("CONTINUE");
    PlaySound(Sound::ButtonClick);
    // Set before Home(), which leaves the level. NextButtonPressed clears the same flag, as there
    // the next level is opened through a popup.
    GameManager::Instance->openNextLevel = true;
    Home();
}

void MenuComplete::AnimateCharacter() { character->SetTrigger("happy"); }

}  // namespace Corvella::Scripts
