/*
 * Runs the settings page, with its sound switches, links and development buttons. The saved
 * volumes are the state behind the switches: OnStart shows them through SetSound, and a press goes
 * through Switch, which flips the saved value and hands it to SetSound on every page found, so
 * that the pages agree. SetSound changes the mute state, the icon and the knob but saves nothing.
 * The small components at the end open an address, given with the call or held in a field.
 */
#include "core/settings/settings_page_manager.h"

#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/settings/service_settings.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "economy/hud/hud_controller.h"
#include "economy/social/contact_support.h"
#include "engine/data/type.h"
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/url_opener.h"

namespace Corvella::Scripts {

void SetttingsPageManager::Describe(Type<SetttingsPageManager>& type) {
    type.Field("VersionNumberText", &SetttingsPageManager::VersionNumberText)
        .Field("SoundOnOffSprites", &SetttingsPageManager::SoundOnOffSprites)
        .Field("MusicOnOffSprites", &SetttingsPageManager::MusicOnOffSprites)
        .Field("MusicIcon", &SetttingsPageManager::MusicIcon)
        .Field("SfxIcon", &SetttingsPageManager::SfxIcon)
        .Field("musicSwitch", &SetttingsPageManager::musicSwitch)
        .Field("sfxSwitch", &SetttingsPageManager::sfxSwitch)
        .Field("DebugUnlockButtonObj", &SetttingsPageManager::DebugUnlockButtonObj)
        .Field("LanguageText", &SetttingsPageManager::LanguageText)
        .Operation("MusicButtonPressed", &SetttingsPageManager::MusicButtonPressed)
        .Operation("SFXButtonPressed", &SetttingsPageManager::SFXButtonPressed)
        .Operation("LocalizationButtonPressed", &SetttingsPageManager::LocalizationButtonPressed)
        .Operation("RateUsButtonPressed", &SetttingsPageManager::RateUsButtonPressed)
        .Operation("PrivacyButtonPressed", &SetttingsPageManager::PrivacyButtonPressed)
        .Operation("ContactUsButtonPressed", &SetttingsPageManager::ContactUsButtonPressed)
        .Operation("ChangeBGMusic", &SetttingsPageManager::ChangeBGMusic)
        .Operation("DebugUnlockButtonPressed", &SetttingsPageManager::DebugUnlockButtonPressed);
}

void SetttingsPageManager::OnStart() {
    // Both switches are set before the early return below, because a page without a version text
    // still has them.
    SetSound(Prefs().GetInt(Pref::kMusicVolume), true);
    SetSound(Prefs().GetInt(Pref::kSoundVolume), false);
    if (!VersionNumberText) return;  // A level's page has only the two switches.
    VersionNumberText->SetText(VersionLine());
    DebugUnlockButtonObj->SetActive(SHOW_DEBUG_BUTTON);
    LanguageText->SetText(LocalizationService::Instance->GetLocalizedStringOfLanguageSelected());
}

void SetttingsPageManager::Switch(bool isMusicButton) {
    // Only the sign of a stored volume is tested: -80 becomes 1, and 1 becomes -80. A stored 0
    // counts as on, here and in SetSound, so the next press turns it into -80.
    constexpr int kOn = 1, kOff = -80;
    const char* preference = isMusicButton ? Pref::kMusicVolume : Pref::kSoundVolume;
    const int volume = Prefs().GetInt(preference) < 0 ? kOn : kOff;
    // The popup and the home menu each hold a page.
    for (const auto& page : Scenes::FindComponents<SetttingsPageManager>()) page->SetSound(volume, isMusicButton);
    Prefs().SetInt(preference, volume);
    // The click comes after the mute state has changed, so it can be heard when the effects go on
    // and is muted when they go off.
    PlaySound(Sound::ButtonClick);
}

void SetttingsPageManager::SetSound(int volume, bool isMusicButton) {
    const bool on = volume >= 0;
    // The bool also serves as the index into the pair of sprites: a volume of -80 gives false,
    // which mutes the source and picks sprite 0, and a volume of 1 gives true and sprite 1.
    SoundBase::Instance->MuteAudio(isMusicButton ? SoundBase::kMusic : SoundBase::kEffects, !on);
    (isMusicButton ? MusicIcon : SfxIcon)->sprite = (isMusicButton ? MusicOnOffSprites : SoundOnOffSprites)[on];
    // The knob is optional, while the icon above has to be set on each page.
    if (const Ref<Animator> knob = isMusicButton ? musicSwitch : sfxSwitch) knob->SetTrigger(on ? "on" : "off");
}

void SetttingsPageManager::LocalizationButtonPressed() { PopupManager::Instance->LanguageSelection->Show(); }

void SetttingsPageManager::RateUsButtonPressed() { Services().urls->Open(ServiceSettings::Load().storeUrl); }

void SetttingsPageManager::PrivacyButtonPressed() { Services().urls->Open(ServiceSettings::Load().privacyUrl); }

void SetttingsPageManager::ContactUsButtonPressed() { ContactSupport::Instance->SendMail(); }

void SetttingsPageManager::ChangeBGMusic() {
    // The returned turn is not needed, because PlaySeqDebugMusic reads the index from the same
    // preference. The index matters in the map scene only, since a gameplay scene picks its music
    // at random.
    TakeTurn(Pref::kSeqDebugMusicIndex, std::ssize(SoundBase::Instance->SplashMusicCollection));
    SoundBase::Instance->PlaySceneBackgroundMusic();
}

void SetttingsPageManager::DebugUnlockButtonPressed() {
    PlaySound(Sound::ButtonClick);
    HudController::Instance->SetDebugButtonsVisiblity(true);
    Prefs().SetInt("DEBUG_STATUS", 1);
}

void URLOpen::Describe(Type<URLOpen>& type) { type.Operation("Click", &URLOpen::Click); }

void URLOpen::Click(const std::string& url) { Services().urls->Open(url); }

void OpenURLButton::Describe(Type<OpenURLButton>& type) {
    type.Field("URL", &OpenURLButton::URL).Operation("OnPress", &OpenURLButton::OnPress);
}

void OpenURLButton::OnPress() { Services().urls->Open(URL); }

}  // namespace Corvella::Scripts
