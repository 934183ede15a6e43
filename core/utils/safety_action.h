#pragma once

#include <functional>

namespace Corvella::Scripts::SafetyAction {

/// Runs an action that may be unset.
inline void SafeInvoke(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace Corvella::Scripts::SafetyAction
