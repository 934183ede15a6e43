/*
 * Converts world positions to canvas positions and answers questions about interface objects and
 * the pointer.
 */
#include "core/utils/canvas_extensions.h"

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace Corvella::Scripts::CanvasExtensions {

Vec2 WorldToCanvas(const Canvas& canvas, Vec2 worldPosition, const Camera* camera) {
    const Vec2 viewport = (camera ? *camera : *Camera::Main).WorldToViewport(worldPosition);
    // Viewport coordinates run from 0 to 1, so taking away a half puts the origin in the middle:
    // 0.75 across a canvas 800 wide gives 200.
    return (viewport - 0.5f) * canvas.object().Size();
}

Rect GetWorldRect(const Object& object) { return object.WorldRect(); }

bool IsPointerOverUIObject() { return Input::Raycast(Input::PointerPosition()); }

}  // namespace Corvella::Scripts::CanvasExtensions
