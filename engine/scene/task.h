#pragma once

#include "engine/base/ref.h"

namespace engine {

/// Something that goes on over several frames: a routine, a tween or a delayed call. A `Ref` to it is empty once it
/// has finished.
class Task : public Trackable {
public:
    /// Ends it where it is, without its completion.
    virtual void Stop() { Expire(); }
    /// Whether what it belongs to is gone.
    virtual bool IsOrphaned() const = 0;
    virtual void Step() = 0;
};

/// Stops a task if it is still going on.
inline void Stop(const Ref<Task>& task) {
    if (task) task->Stop();
}

}  // namespace engine
