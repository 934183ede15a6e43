#pragma once

#include <memory>
#include <vector>

#include "engine/base/subsystem.h"
#include "engine/scene/running_routine.h"

namespace engine {

/// Owns the routines, tweens and playing clips, and steps them in the order in which they began.
class Scheduler : public Subsystem<Scheduler> {
public:
    Ref<Task> Start(Component& owner, Routine routine);

    template <class T, class... Arguments>
    T& AddMotion(Arguments&&... arguments) {
        return static_cast<T&>(*motions_.emplace_back(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    const std::vector<std::unique_ptr<Task>>& Motions() const { return motions_; }

    void StepRoutines(bool endOfFrame);
    void StepMotions();
    /// Frees the tasks that are over. None of them may be executing.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<std::unique_ptr<Task>> motions_;
};

}  // namespace engine
