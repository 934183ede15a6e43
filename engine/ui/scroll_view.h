#pragma once

#include "engine/ui/button.h"

namespace engine {

/// Slides a larger child behind its rectangle along one axis, by dragging or by the wheel. It coasts, and springs
/// back at the ends. A `ClipMask` beside it hides what sticks out.
class ScrollView : public HitArea, public DragHandler {
public:
    enum class Axis { Horizontal, Vertical };

    static void Describe(Type<ScrollView>& type);

    /// From 0 at the content's left or top to 1 at its other end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void OnLateUpdate() override;
    void OnDisable() override { dragging_ = false; }
    bool AcceptsDrag(Vec2 movement) const override;
    void OnBeginDrag(const Pointer&) override { dragging_ = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { dragging_ = false; }
    bool OnWheel(float pixels) override;

    Ref<Object> content;
    Axis axis = Axis::Vertical;
    bool scrollable = true;

private:
    /// How far the content has moved from its start, and how far it can.
    float Offset() const;
    float Range() const;
    void MoveBy(float distance);
    float Overshoot() const { return Offset() - std::clamp(Offset(), 0.f, Range()); }

    bool dragging_ = false;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
};

}  // namespace engine
