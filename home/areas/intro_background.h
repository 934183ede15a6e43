#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The design studio behind the very first story.
class IntroBackgroundController : public Component {
public:
    static void Describe(Type<IntroBackgroundController>& type);

    Routine FadeRemoveIntroBackground();

    Ref<Object> FaderImage;
    Ref<Object> BackgroundImageObj;
};

/// Puts the intro background up when a new game begins.
class IntroBackgroundLoader : public Component {
public:
    static inline Ref<IntroBackgroundLoader> Instance;
    static void Describe(Type<IntroBackgroundLoader>& type);

    void CreateShowIntroBackground();
    void ShowIntroBackground() { CreateShowIntroBackground(); }
    void HideIntroBackground();

    void OnCreate() override { Instance = this; }
    void OnStart() override;

    Ref<Object> CanvasTransform;

private:
    Ref<IntroBackgroundController> IntroBGrefObj;
};

}  // namespace Corvella::Scripts
