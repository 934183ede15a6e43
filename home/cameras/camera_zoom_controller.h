#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Zooms the camera beside it in a little for the area-complete preview, and back.
class CameraZoomController : public Component {
public:
    static inline Ref<CameraZoomController> Instance;

    void ShowPreviewCameraEffect(bool zoomIn);
    void SetCameraBackToOriginalSize() { UpdateOrthographicCameraSize(OriginalORTHOsize); }
    void UpdateOrthographicCameraSize(float size);

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    Ref<Camera> MainCamera;
    float OriginalORTHOsize = 0.5f;
};

}  // namespace Corvella::Scripts
