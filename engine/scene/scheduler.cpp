#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/guard.h"

namespace engine {
namespace {

bool GoesOn(Task& task) {
    if (task.IsAlive() && task.IsOrphaned()) task.Stop();
    return task.IsAlive();
}

/// Tasks added on the way wait for the next pass. One that throws is over.
template <class Tasks, class IsDue>
void StepDue(const Tasks& tasks, IsDue isDue) {
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        auto& task = *tasks[i];
        try {
            if (GoesOn(task) && isDue(task)) task.Step();
        } catch (const std::exception& failure) {
            task.Stop();
            LogFailure(failure);
        }
    }
}

template <class Tasks>
void SweepFinished(Tasks& tasks) {
    // Freeing a routine runs the destructors of its locals, which may start tasks: the list is in order by then.
    Tasks finished;
    for (auto& task : tasks) {
        if (!GoesOn(*task)) finished.push_back(std::move(task));
    }
    if (!finished.empty()) std::erase(tasks, nullptr);
}

}  // namespace

Ref<Task> Scheduler::Start(Component& owner, Routine routine) {
    RunningRoutine& running = *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    Guard([&] { running.Step(); });
    return &running;
}

void Scheduler::StepRoutines(bool endOfFrame) {
    StepDue(routines_, [endOfFrame](const RunningRoutine& routine) { return routine.IsDue(endOfFrame); });
}

void Scheduler::StepMotions() {
    StepDue(motions_, [](const Task&) { return true; });
}

void Scheduler::Sweep() {
    SweepFinished(routines_);
    SweepFinished(motions_);
}

}  // namespace engine
