#pragma once

#include "engine/draw/draw_list.h"
#include "engine/input/pointer.h"
#include "engine/scene/object.h"

namespace engine {

/// The interface as the pointer meets it, laid out once for any number of points. It holds until the scene changes.
class PointerMap {
public:
    explicit PointerMap(DrawList& list);

    /// The screen that interrupts the game, or else the whole scene.
    static const Object& Foreground();

    /// The front interface object that stops the pointer at a screen point.
    Ref<Object> Raycast(Vec2 screenPoint) const;
    /// The object whose handlers a tap there would reach.
    Ref<Object> TapTarget(Vec2 screenPoint) const;

private:
    const std::vector<const DrawList::Item*>& items_;
};

/// Turns presses and movements into clicks and drags.
class PointerRouter {
public:
    Ref<Object> Raycast(Vec2 screenPoint) { return PointerMap(list_).Raycast(screenPoint); }
    Ref<Object> TapTarget(Vec2 screenPoint) { return PointerMap(list_).TapTarget(screenPoint); }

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
