/*
 * Keeps the resting position, the allowed offset and the latest animation, which finger drags and
 * automatic moves share. An automatic move to a point other than the center shuts out drags until
 * a move to the center is requested.
 */
#pragma once

#include "core/prelude.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"

namespace Corvella::Scripts {

// The values index a table of offsets in MoveCameraTo, so a new point needs an entry at the same
// place there.
enum class CAMERA_MOVE_POINTS { NA, CENTER, LEFT_1, LEFT_2, RIGHT_1, RIGHT_2 };

/// Lies behind the whole interface, and lets a finger drag the map sideways until it springs back.
class MapCameraDragController : public HitArea, public DragHandler {
public:
    static inline Ref<MapCameraDragController> Instance;
    static void Describe(Type<MapCameraDragController>& type);

    void BringCameraBackToCenter();
    Vec2 ClampCamera(Vec2 position) const;
    void MoveCameraTo(CAMERA_MOVE_POINTS point);
    void RestCameraForceFully();
    void ShowAppearParticleEffect(Vec2 position);

    void OnCreate() override;
    void OnStart() override;
    bool AcceptsDrag(Vec2) const override { return !isAutoDragInProgress; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    Ref<Camera> MapCamera;
    Ref<Object> MapLimitTransform;
    Ref<ParticleSystem> PropsAppearParticle;
    bool isDrag = false;

private:
    void MoveSmoothlyTo(Vec2 target);

    Vec2 OriginalCamPos{};
    // Stays 0 until OnStart, and until then ClampCamera holds x at the resting position.
    float CameraPanAllowedOffset = 0;
    bool isAutoDragInProgress = false;
    Ref<Task> move;
};

}  // namespace Corvella::Scripts
