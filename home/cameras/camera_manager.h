#pragma once

#include "core/prelude.h"
#include "engine/input/pointer.h"

namespace Corvella::Scripts {

/// Zooms the map with a pinch, and springs back when the fingers lift.
class CameraManager : public Component {
public:
    static void Describe(Type<CameraManager>& type);

    void zoom(float increment);
    Vec2 ClampCamera(Vec2 position) const;
    void BringZoomToOriginal();

    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> MapCamera;
    Ref<SpriteRenderer> mapRenderer;
    float minCamSize = 2;  ///< The largest size is the one that fits the screen.

private:
    void Pinch(const Pointer& first, const Pointer& second);

    Rect mapEdges;
    float OriginalCameraZoom = 0;
    Vec2 OriginalCamPos{};
    std::optional<Vec2> zoomCenter;
    bool isZooming = false;
};

}  // namespace Corvella::Scripts
