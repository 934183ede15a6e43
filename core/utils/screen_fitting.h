#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Zooms its camera so that a sprite's width fills the screen.
class AspectRatioAdjustmentScreen : public Component {
public:
    static void Describe(Type<AspectRatioAdjustmentScreen>& type);

    /// How far the map camera may pan.
    float GetCameraMoveOffset() const;
    void OnEnable() override;

    Ref<SpriteRenderer> BoundingSprite;
};

/// Makes its canvas scale with the screen's height.
class CanvasAdjusterPorting : public Component {
public:
    static void Describe(Type<CanvasAdjusterPorting>& type);
    void OnCreate() override;

    bool isSplash = false;
    bool isUiScaleDownRequired = true;
};

}  // namespace Corvella::Scripts
