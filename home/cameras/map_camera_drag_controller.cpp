/*
 * Moves the map camera sideways around the position recorded at creation, either with the finger
 * or by a smooth animation. The allowed distance is measured once at start; drags are clamped to
 * it, and automatic moves go to a share of it.
 */
#include "home/cameras/map_camera_drag_controller.h"

#include <array>

#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "engine/draw/particle_system.h"
#include "engine/motion/animation.h"

namespace Corvella::Scripts {

void MapCameraDragController::Describe(Type<MapCameraDragController>& type) {
    type.Extends<HitArea>()
        .Field("MapCamera", &MapCameraDragController::MapCamera)
        .Field("MapLimitTransform", &MapCameraDragController::MapLimitTransform)
        .Field("PropsAppearParticle", &MapCameraDragController::PropsAppearParticle)
        .Operation("MoveCameraTo", &MapCameraDragController::MoveCameraTo);
}

void MapCameraDragController::OnCreate() {
    Instance = this;
    OriginalCamPos = MapCamera->object().Position();
}

void MapCameraDragController::OnStart() {
    // If the view's left edge is at -5 and the limit object at -8, the camera may move 3 units to
    // either side.
    CameraPanAllowedOffset = std::abs(MapCamera->View().min.x - MapLimitTransform->Position().x);
}

Vec2 MapCameraDragController::ClampCamera(Vec2 position) const {
    const float shift = std::clamp(position.x - OriginalCamPos.x, -CameraPanAllowedOffset, CameraPanAllowedOffset);
    return {OriginalCamPos.x + shift, position.y};
}

void MapCameraDragController::OnDrag(const Pointer& pointer) {
    isDrag = true;
    // A smooth move still running would go on setting the position against the finger.
    Stop(move);
    Object& camera = MapCamera->object();
    // The delta is subtracted because the camera has to move against the finger for the map to
    // follow it.
    camera.SetPosition(ClampCamera(camera.Position() - Vec2{pointer.delta.x * Time::Delta(), 0}));
}

void MapCameraDragController::OnEndDrag(const Pointer&) {
    isDrag = false;
    BringCameraBackToCenter();
}

void MapCameraDragController::BringCameraBackToCenter() { MoveSmoothlyTo(OriginalCamPos); }

void MapCameraDragController::MoveCameraTo(CAMERA_MOVE_POINTS point) {
    // Indexed by the value of CAMERA_MOVE_POINTS, so the order must match the enum. With an
    // allowed offset of 4, LEFT_1 moves to -2 and RIGHT_2 to 4.
    static constexpr std::array kShareOfOffset{0.f, 0.f, -0.5f, -1.f, 0.5f, 1.f};
    Log::Info("MoveCameraTo ^^^ {}", NameOf(point));
    isAutoDragInProgress = point != CAMERA_MOVE_POINTS::CENTER;
    MoveSmoothlyTo(OriginalCamPos + Vec2{kShareOfOffset.at(static_cast<int>(point)) * CameraPanAllowedOffset, 0});
}

void MapCameraDragController::MoveSmoothlyTo(Vec2 target) {
    move = Animate(*MapCamera).Move(target, 0.6f).With(Ease::SmoothStep);
}

void MapCameraDragController::RestCameraForceFully() {
    isDrag = true;
    Stop(move);
    MapCamera->object().SetPosition(OriginalCamPos);
}

void MapCameraDragController::ShowAppearParticleEffect(Vec2 position) {
    PropsAppearParticle->object().SetPosition(position - Vec2{0, 5});
    PropsAppearParticle->Play();
}

}  // namespace Corvella::Scripts
