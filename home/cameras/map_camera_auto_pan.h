#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

enum class CAMERA_PAN_DIRECTION { NONE, UP, DOWN };

/// Pans the map camera up or down while a decoration near the edge is being chosen.
class MapCameraAutoPan : public Component {
public:
    static inline Ref<MapCameraAutoPan> Instance;
    static void Describe(Type<MapCameraAutoPan>& type);

    void PanCamera(CAMERA_PAN_DIRECTION direction);
    void ResetCameraPosToCenter();

    void OnCreate() override;

    Ref<Camera> MapCamera;

private:
    Vec2 OriginalCamPos{};
    CAMERA_PAN_DIRECTION CurrentCamerPanDirection = CAMERA_PAN_DIRECTION::NONE;
    bool isCameraAlreadyRecievedPanRequest = false;
};

}  // namespace Corvella::Scripts
