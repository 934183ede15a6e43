/*
 * Moves the content along one axis from drags, the wheel and its own momentum, all through MoveBy.
 * Position isn't stored: Offset and Range work it out from where the content lies and how large it
 * is. OnDrag moves the content at once and adds up the distance, which OnLateUpdate turns into a
 * velocity; after the release that same velocity carries it on.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Each is the rate, per second, of an exponential approach.
constexpr float kFriction = 4;
constexpr float kSpring = 14;
constexpr float kVelocityTracking = 20;

// The share of the way to go in this frame. Two frames of 1/60 second together cover as much as
// one of 1/30, so the feel doesn't depend on the frame rate.
float Approach(float rate) { return 1 - std::exp(-rate * Time::UnscaledDelta()); }

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Extends<HitArea>()
        .Field("content", &ScrollView::content)
        .Field("axis", &ScrollView::axis)
        .Field("scrollable", &ScrollView::scrollable);
}

float ScrollView::NormalizedPosition() const { return Range() > 0 ? Offset() / Range() : 0; }

void ScrollView::SetNormalizedPosition(float position) {
    // Range depends on the content's size, which the layout may not have brought up to date yet.
    if (const Ref<Layout> layout = content->Get<Layout>()) layout->Arrange();
    MoveBy(Clamp01(position) * Range() - Offset());
    velocity_ = 0;
}

void ScrollView::OnLateUpdate() {
    // Time is a divisor below. What was dragged stays in the sum until a frame with time in it.
    if (Time::UnscaledDelta() <= 0) return;
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (dragging_) {
        velocity_ = Lerp(velocity_, dragged / Time::UnscaledDelta(), Approach(kVelocityTracking));
        return;
    }
    // Beyond an end the velocity dies at a rate of 28 instead of 4, so the spring soon takes over.
    velocity_ *= 1 - Approach(Overshoot() == 0 ? kFriction : 2 * kSpring);
    MoveBy(velocity_ * Time::UnscaledDelta() - Overshoot() * Approach(kSpring));
}

bool ScrollView::AcceptsDrag(Vec2 movement) const {
    // A drag with equal parts goes to a vertical view.
    return scrollable && (std::abs(movement.x) > std::abs(movement.y)) == (axis == Axis::Horizontal);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    constexpr float kResistance = 0.35f;
    const Vec2 movement = object().LocalToWorld().Inverse().Vector(pointer.WorldDelta());
    // Offset grows as the content moves left or up, hence the sign for x. Beyond an end the
    // content follows at only 35%.
    const float distance = (axis == Axis::Horizontal ? -movement.x : movement.y) * (Overshoot() == 0 ? 1 : kResistance);
    draggedThisFrame_ += distance;
    MoveBy(distance);
}

bool ScrollView::OnWheel(float pixels) {
    constexpr float kUnitsPerPixel = 6;
    // A velocity that decays at rate k travels about velocity / k in all, so the friction cancels
    // out: 10 pixels add a velocity of 240 and move the content about 60 units.
    if (scrollable) velocity_ -= pixels * kUnitsPerPixel * kFriction;
    return true;
}

float ScrollView::Offset() const {
    const Rect view = object().LocalRect();
    const Rect inner = content->LocalToParent(view).Bounds(content->LocalRect());
    return axis == Axis::Horizontal ? view.min.x - inner.min.x : inner.max.y - view.max.y;
}

// Uses the axis as an index, so Horizontal must stay 0 and Vertical 1.
float ScrollView::Range() const { return std::max(0.f, (content->Size() - object().Size())[static_cast<int>(axis)]); }

void ScrollView::MoveBy(float distance) {
    const Vec2 forward = axis == Axis::Horizontal ? Vec2{-1, 0} : Vec2{0, 1};
    content->SetAnchoredPosition(content->AnchoredPosition() + forward * distance);
}

}  // namespace engine
