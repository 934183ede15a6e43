#pragma once

#include <string>
#include <vector>

namespace Corvella::Scripts {

struct Level;

/// What would make a level that loads unfit to ship, in words for its designer.
std::vector<std::string> FaultsOf(const Level& level);

}  // namespace Corvella::Scripts
