/*
 * Builds tweens from small functions and hands them to the scheduler. Change serves the tweens
 * that go from a present value to a given one: it reads the start when the tween begins and writes
 * a blend at each step. The punches and shakes instead compute an absolute jolt from progress
 * alone and fade to nothing by the end, so they leave no trace on the object's real position,
 * scale or rotation.
 */
#include "engine/motion/animation.h"

#include "engine/base/random.h"
#include "engine/draw/drawable.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// A swing that dies away: out at once, then back and forth less and less.
float Recoil(float t) {
    constexpr float kPeriod = 0.3f;
    // The swing completes a turn every 0.3 of the progress, by which time its strength is down to
    // 2^-3, an eighth. At 1 a remainder of about a thousandth would be left, so the result is set
    // to zero outright.
    return t >= 1 ? 0 : std::exp2(-10 * t) * std::sin(t * kTurn / kPeriod);
}

// A Catmull-Rom curve, which passes through every point; the list must not be empty. Each segment
// takes the same share of progress whatever its length. With 4 points, progress 0.5 gives position
// 1.5: segment 1, halfway between points 1 and 2.
Vec2 AlongSpline(const std::vector<Vec2>& points, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    const float position = progress * static_cast<float>(last);
    // Progress 1 stays in the last segment with t = 1, which lands exactly on the last point. With
    // a single point the segment is 0 and t is 0.
    const int segment = std::clamp(static_cast<int>(position), 0, std::max(last - 1, 0));
    // Neighbours beyond either end are replaced by the end point itself.
    const auto point = [&](int offset) { return points[std::clamp(segment + offset, 0, last)]; };
    const Vec2 a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = position - static_cast<float>(segment);
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

// The object needs a CanvasGroup or a Drawable, as the reference must point into one of them. The
// group wins when both are there.
float& OpacityOf(const Object& object) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    return group ? group->alpha : object.Get<Drawable>()->color.a;
}

}  // namespace

float Opacity(const Object& object) { return OpacityOf(object); }
void SetOpacity(Object& object, float opacity) { OpacityOf(object) = opacity; }

Tween& Animation::Start(unsigned channels, float seconds, Tween::Begin begin) const {
    return Scheduler::Get().AddMotion<Tween>(owner_, &target_, channels, seconds, std::move(begin));
}

template <class State, class Get, class Set>
Tween& Animation::Change(unsigned channels, State to, float seconds, Get get, Set set) const {
    return Start(channels, seconds, [=, &target = target_] {
        // The start value is read when the tween begins, not when it is requested, so changes made
        // in between are respected.
        return [=, &target, from = State(std::invoke(get, target))](float progress) {
            // The end is written as given, because blending could miss it by a rounding error.
            // From 4 to 10, progress 0.5 gives 7.
            std::invoke(set, target, progress == 1 ? to : Lerp(from, to, progress));
        };
    });
}

Tween& Animation::Move(Vec2 world, float seconds) const {
    return Change(Tween::kX | Tween::kY, world, seconds, &Object::Position, &Object::SetPosition);
}

Tween& Animation::LocalMove(Vec2 local, float seconds) const {
    return Change(Tween::kX | Tween::kY, local, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween& Animation::LocalMoveX(float local, float seconds) const {
    return Change(
        Tween::kX, local, seconds, [](Object& o) { return o.LocalPosition().x; }, &Object::SetLocalX);
}

Tween& Animation::LocalMoveY(float local, float seconds) const {
    return Change(
        Tween::kY, local, seconds, [](Object& o) { return o.LocalPosition().y; }, &Object::SetLocalY);
}

Tween& Animation::AnchoredMove(Vec2 anchored, float seconds) const {
    return Change(Tween::kX | Tween::kY, anchored, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}

Tween& Animation::MoveAlong(std::vector<Vec2> points, float seconds) const {
    return Start(Tween::kX | Tween::kY, seconds, [points = std::move(points), &target = target_]() mutable {
        // The path must begin where the object is now. That point is added unless it is already
        // first, since a duplicate would make a first segment without length. It also keeps the
        // list from being empty.
        if (points.empty() || points.front() != target.Position()) points.insert(points.begin(), target.Position());
        return [points, &target](float progress) { target.SetPosition(AlongSpline(points, progress)); };
    });
}

Tween& Animation::Scale(Vec2 scale, float seconds) const {
    return Change(Tween::kScale, scale, seconds, &Object::LocalScale, [](Object& o, Vec2 s) { o.SetLocalScale(s); });
}

Tween& Animation::Rotate(float degrees, float seconds) const {
    return Change(Tween::kRotation, degrees, seconds, &Object::LocalRotation, &Object::SetLocalRotation);
}

Tween& Animation::Fade(float opacity, float seconds) const {
    return Change(Tween::kColor, opacity, seconds, &Opacity, &SetOpacity);
}

Tween& Animation::Value(float from, float to, float seconds, std::function<void(float)> set) const {
    // Here the start is given by the caller, and the target object is neither read nor written.
    return Change(
        Tween::kNothing, to, seconds, [from](Object&) { return from; }, [set](Object&, float value) { set(value); });
}

Tween& Animation::Punch(Vec2 offset, float seconds) const {
    const auto apply = [offset, &jolt = target_.jolt](float t) { jolt.offset = offset * Recoil(t); };
    // Recoil already shapes the motion over time, so the ease is linear; another would distort the
    // swing.
    return Start(Tween::kJoltOffset, seconds, [apply] { return apply; }).With(Ease::Linear);
}

Tween& Animation::PunchScale(Vec2 growth, float seconds) const {
    const auto apply = [growth, &jolt = target_.jolt](float t) {
        // One full swing, larger then smaller. For a growth of 0.2 the scale is 1.225 at a quarter
        // of the time, 0.925 at three quarters and 1 again at the end.
        jolt.scale = 1.f + growth * 1.5f * (1 - t) * std::sin(t * kTurn);
    };
    return Start(Tween::kJoltScale, seconds, [apply] { return apply; }).With(Ease::Linear);
}

Tween& Animation::Shake(Vec2 strength, float seconds, int vibrations) const {
    // Short shakes still get two swings: 10 vibrations over 0.2 seconds would give only 1, while
    // 0.5 seconds gives 2.5.
    const float swings = std::max(2.f, static_cast<float>(vibrations) * seconds / 2);
    const float phase = Random::Effects().Range(0.f, kTurn);
    const auto apply = [=, &jolt = target_.jolt](float t) {
        const float angle = t * swings * kTurn;
        // The two axes swing at different rates, so the picture wanders instead of moving along a
        // line. The random phase varies the first kick, and 1 - t brings both to zero.
        jolt.offset = strength * (1 - t) * Vec2{std::sin(angle + phase), std::sin(angle * 1.37f)};
    };
    return Start(Tween::kJoltOffset, seconds, [apply] { return apply; }).With(Ease::Linear);
}

Tween& Animation::ShakeRotation(float degrees, float seconds) const {
    constexpr float kSwingsPerSecond = 9;
    // The random factor keeps shakes started together from swinging in step. Half a second gives
    // between about 3.8 and 5.2 swings.
    const float swings = kSwingsPerSecond * seconds * Random::Effects().Range(0.85f, 1.15f);
    const auto apply = [=, &jolt = target_.jolt](float t) {
        // The square holds the strength for longer: three quarters of it remains at half time.
        jolt.rotation = degrees * (1 - t * t) * std::sin(t * swings * kTurn);
    };
    return Start(Tween::kJoltRotation, seconds, [apply] { return apply; }).With(Ease::Linear);
}

Tween& Animation::Swell(float scale, float seconds) const {
    // Starting from the present jolt scale lets a new swell take over smoothly from an unfinished
    // one. A swell to 1 brings the picture back to normal.
    return Change(
        Tween::kJoltScale, Vec2(scale), seconds, [](Object& o) { return o.jolt.scale; },
        [](Object& o, Vec2 s) { o.jolt.scale = s; });
}

}  // namespace engine
