/*
 * Adapts the camera and the canvas to the shape of the screen. The camera is sized from a bounding
 * sprite when enabled, and the canvas picks its scaling once, at creation.
 */
#include "core/utils/screen_fitting.h"

#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/canvas.h"

namespace Corvella::Scripts {

void AspectRatioAdjustmentScreen::Describe(Type<AspectRatioAdjustmentScreen>& type) {
    type.Field("BoundingSprite", &AspectRatioAdjustmentScreen::BoundingSprite);
}

void AspectRatioAdjustmentScreen::OnEnable() {
    // The orthographic size is half the visible height, so half the width is divided by the
    // aspect: a sprite 6 wide at an aspect of 0.5 gives 6, which shows 12 by 6.
    object().Get<Camera>()->SetOrthographicSize(BoundingSprite->Bounds().Size().x / 2 / Screen::Aspect());
}

float AspectRatioAdjustmentScreen::GetCameraMoveOffset() const {
    constexpr float kMapCameraSize = 3.6f;
    return std::abs(kMapCameraSize - BoundingSprite->Bounds().Size().y / 2 / Screen::Aspect());
}

void CanvasAdjusterPorting::Describe(Type<CanvasAdjusterPorting>& type) {
    type.Field("isSplash", &CanvasAdjusterPorting::isSplash)
        .Field("isUiScaleDownRequired", &CanvasAdjusterPorting::isUiScaleDownRequired);
}

void CanvasAdjusterPorting::OnCreate() {
    const float tallness = 1 / Screen::Aspect();
    // Height over width: 1080 by 2160 gives 2 and qualifies a splash canvas, while 1536 by 2048
    // gives about 1.33 and qualifies one that needs scaling down. Other canvases keep the scaling
    // they have.
    if ((isSplash && tallness >= 2) || (isUiScaleDownRequired && tallness <= 1.35f)) {
        object().Get<Canvas>()->SetScaling(Canvas::Scaling::MatchHeight);
    }
}

}  // namespace Corvella::Scripts
