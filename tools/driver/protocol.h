#pragma once

#include <string>

#include "tools/driver/driver.h"

namespace Corvella::Scripts {

/// Carries out one line of the driver's protocol and returns the line of JSON that answers it.
std::string Answer(Driver& driver, const std::string& line);

}  // namespace Corvella::Scripts
