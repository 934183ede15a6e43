#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The title screen. It asks for consent on the first launch, loads the map underneath itself and goes at Play.
class SplashHomeManager : public Component {
public:
    static void Describe(Type<SplashHomeManager>& type);

    void PlayButtonClicked();
    void PrivacyButtonClicked();
    void TermsOfUseButtonClicked();
    void AgreeButtonClicked();

    void OnCreate() override;
    void OnStart() override;

    Ref<Image> LoadingBarFill;
    Ref<Image> BlackBG;  ///< On a canvas of its own, so that it can go on fading when the splash has gone.
    Ref<Object> SplashObj;
    Ref<Object> LoadingBarObj;
    Ref<Object> PlayButtonObj;
    Ref<Object> PrivacyScreenObj;
    Ref<Object> LogoObject;
    Ref<Object> CharacterLeftObj;
    Ref<Object> CharacterRightObj;
    Ref<Text> VersionText;

private:
    void AskForConsent();
    Routine LoadMap();
    void BringInTitle();
    Routine Leave();

    bool isFirstLaunch = false;
    bool isPlayButtonClicked = false;
};

}  // namespace Corvella::Scripts
