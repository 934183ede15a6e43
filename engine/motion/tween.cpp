/*
 * Runs timed changes as motions of the scheduler. Step waits for the start time, takes over the
 * channels, calls begin_ once to get apply_, then feeds that an eased progress until the last pass
 * is over. Without apply_ a tween changes nothing, but it keeps its time and can still complete.
 */
#include "engine/motion/tween.h"

#include <utility>

#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

template <class Visit>
void ForEachTween(Visit visit) {
    for (const auto& motion : Scheduler::Get().Motions()) {
        Task& task = *motion;
        if (task.IsAlive() && typeid(task) == typeid(Tween)) visit(static_cast<Tween&>(task));
    }
}

}  // namespace

Tween::Tween(const Trackable& owner, Object* target, unsigned channels, float seconds, Begin begin)
    : owner_(&owner),
      target_(target),
      hasTarget_(target != nullptr),
      channels_(channels),
      seconds_(seconds),
      startTime_(Time::Now()),
      begin_(std::move(begin)) {}

Tween& Tween::Delay(const Trackable& owner, float seconds) {
    return Scheduler::Get().AddMotion<Tween>(owner, nullptr, kNothing, seconds, nullptr);
}

Tween& Tween::With(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::After(float delay) {
    startTime_ += delay;
    return *this;
}

Tween& Tween::Looping(Loop loop, int passes) {
    loop_ = loop;
    passes_ = passes;
    return *this;
}

Tween& Tween::Then(std::function<void()> completion) {
    completion_ = std::move(completion);
    return *this;
}

void Tween::Stop() {
    // No apply_ means that the tween has not begun or that a newer one took its channels, so the
    // jolt is not its own to reset.
    if (IsAlive() && target_ && apply_) {
        if (channels_ & kJoltOffset) target_->jolt.offset = {};
        if (channels_ & kJoltRotation) target_->jolt.rotation = 0;
        if (channels_ & kJoltScale) target_->jolt.scale = {1, 1};
    }
    Task::Stop();
}

void Tween::Step() {
    if (!Time::HasReached(startTime_)) return;
    if (begin_) {
        // Must come before apply_ is set, or this tween would find itself among the older ones.
        TakeOverChannels();
        apply_ = std::exchange(begin_, nullptr)();
    }

    const bool finished = seconds_ <= 0 || (passes_ > 0 && Time::HasReached(startTime_ + seconds_ * passes_));
    if (!finished) {
        if (apply_) apply_(ProgressAt(static_cast<float>((Time::Now() - startTime_) / seconds_)));
        return;
    }
    const bool endsAtStart = loop_ == Loop::PingPong && passes_ % 2 == 0;
    if (apply_) apply_(endsAtStart ? 0 : 1);
    // The base call skips the override, which would reset jolts. The completion then finds this
    // tween already ended.
    Task::Stop();
    if (completion_) completion_();
}

float Tween::ProgressAt(float passes) const {
    // For a ping-pong, 1.25 passes are pass 1 with t = 0.25, so 0.75 is eased.
    const int pass = static_cast<int>(passes);
    const float t = passes - static_cast<float>(pass);
    return Eased(ease_, loop_ == Loop::PingPong && pass % 2 == 1 ? 1 - t : t);
}

void Tween::TakeOverChannels() {
    if (channels_ == kNothing) return;
    ForEachTween([this](Tween& older) {
        if (!(older.channels_ & channels_) || older.target_ != target_ || !older.apply_) return;
        older.apply_ = nullptr;
        // An endless tween has no completion to wait for, so it need not run on.
        if (older.passes_ == 0) older.Stop();
    });
}

void StopTweens(const Object& target) {
    ForEachTween([&target](Tween& tween) {
        if (tween.target_ == &target) tween.Stop();
    });
}

}  // namespace engine
