#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

/// The switches for music and effects, and the ways to the language popup, the store, the privacy page and support.
class SetttingsPageManager : public Component {
public:
    static inline Ref<SetttingsPageManager> Instance;

    static void Describe(Type<SetttingsPageManager>& type);

    void MusicButtonPressed() { Switch(true); }
    void SFXButtonPressed() { Switch(false); }
    void LocalizationButtonPressed();
    void RateUsButtonPressed();
    void PrivacyButtonPressed();
    void ContactUsButtonPressed();
    /// A volume below 0 is off.
    void SetSound(int volume, bool isMusicButton);

    // For development.
    void ChangeBGMusic();
    void DebugUnlockButtonPressed();

    void OnCreate() override { Instance = this; }
    void OnStart() override;

    Ref<Text> VersionNumberText;
    std::array<Sprite, 2> SoundOnOffSprites;  ///< Off, then on.
    std::array<Sprite, 2> MusicOnOffSprites;
    Ref<Image> MusicIcon;
    Ref<Image> SfxIcon;
    Ref<Animator> musicSwitch;  ///< With the clips "on" and "off".
    Ref<Animator> sfxSwitch;
    Ref<Object> DebugUnlockButtonObj;
    Ref<Text> LanguageText;

private:
    static constexpr bool SHOW_DEBUG_BUTTON = false;

    void Switch(bool isMusicButton);
};

/// Opens the address that its button names.
class URLOpen : public Component {
public:
    static void Describe(Type<URLOpen>& type);
    void Click(const std::string& url);
};

/// Opens its own address.
class OpenURLButton : public Component {
public:
    static void Describe(Type<OpenURLButton>& type);
    void OnPress();

    std::string URL;
};

}  // namespace Corvella::Scripts
