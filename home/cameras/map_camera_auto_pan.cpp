/*
 * Slides the map camera vertically away from its resting position, and later back. One pan is
 * accepted at a time: a flag drops further requests until the return animation has ended and
 * cleared both the flag and the direction.
 */
#include "home/cameras/map_camera_auto_pan.h"

#include "core/utils/screen_fitting.h"
#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "engine/motion/animation.h"

namespace Corvella::Scripts {

void MapCameraAutoPan::Describe(Type<MapCameraAutoPan>& type) { type.Field("MapCamera", &MapCameraAutoPan::MapCamera); }

void MapCameraAutoPan::OnCreate() {
    Instance = this;
    OriginalCamPos = MapCamera->object().Position();
}

void MapCameraAutoPan::PanCamera(CAMERA_PAN_DIRECTION direction) {
    using enum CAMERA_PAN_DIRECTION;
    if (std::exchange(isCameraAlreadyRecievedPanRequest, true)) return;
    CurrentCamerPanDirection = direction;
    const float offset = MapCamera->object().Get<AspectRatioAdjustmentScreen>()->GetCameraMoveOffset();
    // With an offset of 3, UP gives 3, DOWN gives -3 and NONE gives 0. The result is added to the
    // resting position, not to the current one.
    const float rise = direction == UP ? offset : direction == DOWN ? -offset : 0;
    Animate(*MapCamera).Move(OriginalCamPos + Vec2{0, rise}, 1).With(Ease::SmoothStep);
}

void MapCameraAutoPan::ResetCameraPosToCenter() {
    if (CurrentCamerPanDirection == CAMERA_PAN_DIRECTION::NONE) return;
    Animate(*MapCamera).Move(OriginalCamPos, 0.6f).With(Ease::SmoothStep).Then([this] {
        isCameraAlreadyRecievedPanRequest = false;
        CurrentCamerPanDirection = CAMERA_PAN_DIRECTION::NONE;
    });
}

}  // namespace Corvella::Scripts
