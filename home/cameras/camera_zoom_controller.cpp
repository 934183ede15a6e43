/*
 * Animates the camera's orthographic size linearly over one second, between the size read at start
 * and a slightly smaller one. OnStart has to run first, because both directions are computed from
 * that recorded size.
 */
#include "home/cameras/camera_zoom_controller.h"

#include "engine/draw/camera.h"
#include "engine/motion/animation.h"

namespace Corvella::Scripts {

void CameraZoomController::OnStart() {
    MainCamera = object().Get<Camera>();
    OriginalORTHOsize = MainCamera->OrthographicSize();
}

void CameraZoomController::ShowPreviewCameraEffect(bool zoomIn) {
    constexpr float kZoom = 0.4f;
    Log::Info("ShowPreviewCameraEffect ************");
    // Zooming out starts from the camera's present size, so it does not jump to a fixed one first.
    const float from = zoomIn ? OriginalORTHOsize : MainCamera->OrthographicSize();
    const float to = zoomIn ? OriginalORTHOsize - kZoom : OriginalORTHOsize;
    Animate().Value(from, to, 1, [this](float size) { UpdateOrthographicCameraSize(size); }).With(Ease::Linear);
}

void CameraZoomController::UpdateOrthographicCameraSize(float size) { MainCamera->SetOrthographicSize(size); }

}  // namespace Corvella::Scripts
