#pragma once

#include <functional>

#include "engine/motion/curve.h"
#include "engine/scene/task.h"

namespace engine {

class Object;

enum class Loop { None, Restart, PingPong };

/// A change over game time. `Animation` makes them; the chained calls below shape one as it is made.
class Tween final : public Task {
public:
    /// What it changes. When one begins, older ones of the same object stop changing that, but still complete.
    enum Channel : unsigned {
        kNothing = 0,
        kX = 1 << 0,
        kY = 1 << 1,
        kScale = 1 << 2,
        kRotation = 1 << 3,
        kColor = 1 << 4,
        kJoltOffset = 1 << 5,
        kJoltRotation = 1 << 6,
        kJoltScale = 1 << 7,
    };

    /// Sets the state for an eased progress.
    using Apply = std::function<void(float progress)>;
    /// Runs after the delay, so that a tween starts from whatever holds by then.
    using Begin = std::function<Apply()>;

    Tween(const Trackable& owner, Object* target, unsigned channels, float seconds, Begin begin);

    /// A tween that changes nothing.
    static Tween& Delay(const Trackable& owner, float seconds);

    /// The default is `Ease::OutQuad`.
    Tween& With(Ease ease);
    Tween& After(float delay);
    /// Without end, or for a number of passes.
    Tween& Looping(Loop loop, int passes = 0);
    Tween& Then(std::function<void()> completion);

    operator Ref<Task>() { return this; }

    void Stop() override;
    bool IsOrphaned() const override { return !owner_ || (hasTarget_ && !target_); }
    void Step() override;

    /// Stops every tween of an object, without their completions, and takes back its punches and shakes.
    friend void StopTweens(const Object& target);

private:
    void TakeOverChannels();
    float ProgressAt(float passes) const;

    Ref<const Trackable> owner_;
    Ref<Object> target_;
    bool hasTarget_;
    unsigned channels_;
    float seconds_;
    double startTime_;
    Ease ease_ = Ease::OutQuad;
    Loop loop_ = Loop::None;
    int passes_ = 1;
    Begin begin_;
    Apply apply_;
    std::function<void()> completion_;
};

void StopTweens(const Object& target);

}  // namespace engine
