#pragma once

#include "engine/draw/draw_list.h"
#include "engine/input/pointer.h"
#include "engine/scene/object.h"

namespace engine {

/// Finds what is under the pointer and turns presses and movements into clicks and drags.
class PointerRouter {
public:
    /// The front interface object that stops the pointer at a screen point.
    Ref<Object> Raycast(Vec2 screenPoint);
    /// The object whose handlers a tap there would reach.
    Ref<Object> TapTarget(Vec2 screenPoint);

    void Move(const Pointer& pointer);
    void Press(const Pointer& pointer);
    void Release(const Pointer& pointer);
    /// Ends a press without a click.
    void Cancel(const Pointer& pointer);
    /// Whether something under the pointer took it.
    bool Wheel(const Pointer& pointer, float pixels);

private:
    void Hover(const Pointer& pointer);
    void BeginDrag(const Pointer& pointer);

    DrawList list_;
    Ref<Object> hovered_;
    Ref<Object> pressed_;
    Ref<Object> dragOrigin_;
    Ref<DragHandler> dragging_;
};

}  // namespace engine
