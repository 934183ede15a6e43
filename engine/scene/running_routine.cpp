/*
 * Runs a routine together with those it awaits as an explicit stack, of which only the top one is
 * resumed. Awaiting a routine pushes it and awaiting a `Wait` records when to go on; both reach
 * the runner through the promise of the coroutine that suspends.
 */
#include "engine/scene/running_routine.h"

#include <algorithm>

#include "engine/base/time.h"

namespace engine {

void Routine::await_suspend(Handle caller) const { caller.promise().runner->Call(handle_); }

void Wait::await_suspend(Routine::Handle routine) const { routine.promise().runner->Suspend(*this); }

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner_(&owner), epoch_(owner.RoutineEpoch()), routine_(std::move(routine)) {
    Call(routine_.handle());
}

bool RunningRoutine::IsOrphaned() const {
    const auto lostItsObject = [](Routine::Handle call) { return call.promise().isMethod && !call.promise().self; };
    return !owner_ || owner_->RoutineEpoch() != epoch_ || std::ranges::any_of(stack_, lostItsObject);
}

bool RunningRoutine::IsDue(bool endOfFrame) const {
    if (wait_.endOfFrame != endOfFrame) return false;
    if (endOfFrame) return true;
    // A wait of 0 seconds that begins in frame 7 is due in frame 8 at the earliest.
    return Time::Frame() > waitFrame_ && Time::HasReached(wakeTime_) && (!wait_.test || wait_.test(wait_.condition));
}

void RunningRoutine::Step() {
    waiting_ = false;
    // A call leaves `waiting_` false, so the routine just pushed, and later its caller, go on
    // within the same step.
    while (!waiting_ && !stack_.empty()) {
        const Routine::Handle current = stack_.back();
        current.resume();
        if (current.done()) stack_.pop_back();
    }
    if (!stack_.empty()) return;
    Stop();
    // Rethrows what escaped the outermost routine, after the task has ended.
    routine_.await_resume();
}

void RunningRoutine::Call(Routine::Handle routine) {
    routine.promise().runner = this;
    stack_.push_back(routine);
}

void RunningRoutine::Suspend(const Wait& wait) {
    wait_ = wait;
    waiting_ = true;
    wakeTime_ = Time::Now() + wait.seconds;
    waitFrame_ = Time::Frame();
}

}  // namespace engine
