#pragma once

#include <chrono>
#include <optional>
#include <utility>

#include "platform/device.h"

namespace platform {

/// Spaces out the attempts at something that keeps failing, such as a write to a failing disk, so that a game is
/// not kept busy and its log full at every frame: after a failure the next attempt is due a second later.
class Backoff {
public:
    bool IsDue(UtcTime now) const {
        // A clock that was set back must not hold the attempts up for as long.
        return !failedAt_ || now < *failedAt_ || now >= *failedAt_ + std::chrono::seconds(1);
    }
    /// Whether this failure begins a run of them, the one worth a message.
    bool Fail(UtcTime now) { return !std::exchange(failedAt_, now).has_value(); }
    void Succeed() { failedAt_.reset(); }

private:
    std::optional<UtcTime> failedAt_;
};

}  // namespace platform
