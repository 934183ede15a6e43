#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>

#include "platform/device.h"

namespace platform {

/// Spaces out the attempts at something that keeps failing, such as a write to a failing disk, so that a game is
/// not kept busy and its log full at every frame: after a failure the next attempt is due a second later. Writes that
/// go together share one, each under its own name, to be tried together: their run of failures lasts until each that
/// failed has succeeded.
class Backoff {
public:
    bool IsDue(UtcTime now) const {
        // A clock that was set back must not hold the attempts up for as long.
        return !failedAt_ || now < *failedAt_ || now >= *failedAt_ + std::chrono::seconds(1);
    }
    /// Whether this failure begins a run of them, the one worth a message.
    bool Fail(UtcTime now, const std::string& what = "") {
        const bool begins = failing_.empty();
        failing_.insert(what);
        failedAt_ = now;
        return begins;
    }
    void Succeed(const std::string& what = "") {
        failing_.erase(what);
        if (failing_.empty()) failedAt_.reset();
    }

private:
    std::optional<UtcTime> failedAt_;
    std::set<std::string> failing_;
};

}  // namespace platform
