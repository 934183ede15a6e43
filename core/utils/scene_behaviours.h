#pragma once

#include "core/prelude.h"
#include "engine/data/action.h"

namespace Corvella::Scripts {

/// Fades the letters of its text out from the first to the last, brings them back, and starts over.
class RollingTextFade : public Component {
public:
    static void Describe(Type<RollingTextFade>& type);
    void OnEnable() override { StartRoutine(Roll()); }

    float FadeSpeed = 1;
    int RolloverCharacterSpread = 10;
    Color ColorTint;
    float InitalWaitTime = 2;

private:
    Routine Roll();
};

/// Moves a tiled image without end, by so many tiles a second.
class BackgroundScroller : public Component {
public:
    static void Describe(Type<BackgroundScroller>& type);
    void OnUpdate() override;

    Ref<Image> _img;
    float _x = 0;
    float _y = 0;
};

/// Deactivates its object after the first touch anywhere, once.
class TouchAndDisableObj : public Component {
public:
    static void Describe(Type<TouchAndDisableObj>& type);
    void OnEnable() override;
    void OnUpdate() override;

    float DisableObjectAfterTime = 0.2f;
    float RestrictTouchTimeToDisable = 0;

private:
    double acceptsFrom_ = 0;
    bool wasTouched_ = false;
};

/// Makes one set of calls when its toggle goes on and another when it goes off.
class SwitchButton : public Component {
public:
    static void Describe(Type<SwitchButton>& type);
    void OnCreate() override;

    bool sw = false;
    Action switchOn;
    Action switchOff;
};

/// Spins its object about the vertical axis, which a flat picture shows as its width.
class Rotate : public Component {
public:
    static void Describe(Type<Rotate>& type);
    void OnFixedUpdate() override;

    float speed = 0;  ///< Degrees a fixed step.
    float yRotataion = 0;
};

/// At the space key, pushes its body up and leaves a copy of a template behind.
class JumpScript : public Component {
public:
    static void Describe(Type<JumpScript>& type);
    void OnUpdate() override;

    float jumpForce = 0;
    Ref<Object> shockWave;
    Vec2 swPositionOffset{};
};

/// Switches layers of its object's animator on or off whenever its clip starts.
class ControlLayerBehaviour : public Component {
public:
    struct Layer {
        static void Describe(Type<Layer>& type);

        int layerID = 0;
        bool enable = false;
    };

    static void Describe(Type<ControlLayerBehaviour>& type);
    void OnCreate() override;

    std::string clip;
    std::vector<Layer> layers;
};

/// Shows "Level" and the value that a described field of a component holds.
class ValueFromProperty : public Component {
public:
    static void Describe(Type<ValueFromProperty>& type);
    void OnStart() override;

    Ref<Object> instanceObject;
    /// A component of `instanceObject` and the fields to follow from it, such as "HudController.Coins.value".
    std::string propertyPath;
    std::string extraText;
};

/// Holds the place of a frame-rate display.
class FPS : public Component {};

/// A settings asset with nothing to set.
struct SearchableEnumDemo {
    static void Describe(Type<SearchableEnumDemo>& /*type*/) {}
};

}  // namespace Corvella::Scripts
