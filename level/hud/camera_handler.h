#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

class Field;

/// Slides the level's camera onto the board, and shakes it.
class CameraHandler : public Component {
public:
    static void Describe(Type<CameraHandler>& type);

    static inline Ref<CameraHandler> Instance;

    void OnCreate() override;
    void OnStart() override;

    void BeginGame();
    void Shake();
    void ZoomCameraOrtho(int /*size*/) {}
    static Rect GetWorldRect(const Object& element, Vec2 scale);

    Ref<Field> field;
    Ref<Object> rect;  ///< Marks where the board is to appear. Its parent is the room that the board may take.
    Ref<Camera> MainCamera;
    Vec2 savepos{};
    bool shake = false;
    float OriginalORTHOsize = 11;
    Vec2i LevelSize{8, 8};

private:
    void ReAdjustRect();
    void ZoomOutToFit();
    Routine FrameBoard();
};

}  // namespace Corvella::Scripts
