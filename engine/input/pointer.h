#pragma once

#include "engine/base/math.h"

namespace engine {

/// The mouse or a finger, in screen points.
struct Pointer {
    Vec2 position{};
    Vec2 delta{};  ///< Since the last frame.
    Vec2 pressPosition{};

    Vec2 WorldPosition() const;
    Vec2 WorldDelta() const;
};

/// For a component on, or above, the interface object under the pointer. The nearest object with one gets the calls.
class PointerHandler {
public:
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    virtual void OnPointerDown(const Pointer&) {}
    /// Also when a drag takes the press over.
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}

protected:
    ~PointerHandler() = default;
};

/// For a component on, or above, the interface object that was pressed. The nearest one that accepts gets the drag.
class DragHandler {
public:
    virtual bool AcceptsDrag(Vec2 /*movement*/) const { return true; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    /// Returns true to keep the wheel from acting as a pinch.
    virtual bool OnWheel(float /*pixels*/) { return false; }

protected:
    ~DragHandler() = default;
};

/// For a component beside a collider: the pointer went down on it, whether or not the interface lies in between.
class PressHandler {
public:
    virtual void OnPressed() = 0;

protected:
    ~PressHandler() = default;
};

}  // namespace engine
