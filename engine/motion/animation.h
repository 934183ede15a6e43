#pragma once

#include <functional>
#include <vector>

#include "engine/motion/tween.h"

namespace engine {

/// The tweens that can be started on one object; `Component::Animate` gives it.
///
///     Animate(*LogoObject).LocalMoveY(0, 1).With(Ease::InOutBack).After(0.2f).Then([this] { Finish(); });
class Animation {
public:
    Animation(const Trackable& owner, Object& target) : owner_(owner), target_(target) {}

    Tween& Move(Vec2 world, float seconds) const;
    Tween& LocalMove(Vec2 local, float seconds) const;
    Tween& LocalMoveX(float local, float seconds) const;
    Tween& LocalMoveY(float local, float seconds) const;
    Tween& AnchoredMove(Vec2 anchored, float seconds) const;
    /// On a smooth curve from where the object is through these world points.
    Tween& MoveAlong(std::vector<Vec2> points, float seconds) const;
    Tween& Scale(Vec2 scale, float seconds) const;
    Tween& Scale(float scale, float seconds) const { return Scale(Vec2(scale), seconds); }
    Tween& Rotate(float degrees, float seconds) const;
    /// See `Opacity`.
    Tween& Fade(float opacity, float seconds) const;
    Tween& Value(float from, float to, float seconds, std::function<void(float)> set) const;

    // These displace only the picture.
    Tween& Punch(Vec2 offset, float seconds) const;
    Tween& PunchScale(Vec2 growth, float seconds) const;
    Tween& Shake(Vec2 strength, float seconds, int vibrations = 10) const;
    Tween& ShakeRotation(float degrees, float seconds) const;
    /// Scales the picture and leaves it so, as for a pressed button.
    Tween& Swell(float scale, float seconds) const;

private:
    Tween& Start(unsigned channels, float seconds, Tween::Begin begin) const;

    template <class State, class Get, class Set>
    Tween& Change(unsigned channels, State to, float seconds, Get get, Set set) const;

    const Trackable& owner_;
    Object& target_;
};

/// The opacity of an object's `CanvasGroup`, or without one of its picture or text.
float Opacity(const Object& object);
void SetOpacity(Object& object, float opacity);

}  // namespace engine
