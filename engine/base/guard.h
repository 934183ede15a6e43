#pragma once

#include <exception>

namespace engine {

void LogFailure(const std::exception& failure);

/// Runs one callback. If it throws, the error is logged and the game goes on.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}

}  // namespace engine
