#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvella::Scripts {

/// An amount that a player can own: from 0 to the largest integer.
inline int ClampCount(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

inline int AddCounts(std::int64_t count, std::int64_t change) { return ClampCount(count + change); }

}  // namespace Corvella::Scripts
