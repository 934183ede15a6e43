#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A started routine, with the routines that it is awaiting stacked on top of it.
class RunningRoutine final : public Task {
public:
    RunningRoutine(Component& owner, Routine routine);

    bool IsOrphaned() const override;
    /// Resumes it up to its next wait.
    void Step() override;
    bool IsDue(bool endOfFrame) const;

    void Call(Routine::Handle routine);
    void Suspend(const Wait& wait);

private:
    Ref<Component> owner_;
    unsigned epoch_;
    Routine routine_;
    std::vector<Routine::Handle> stack_;
    Wait wait_;
    bool waiting_ = false;
    double wakeTime_ = 0;
    std::uint64_t waitFrame_ = 0;
};

}  // namespace engine
