#pragma once

#include <cstddef>
#include <string>

#include "platform/log.h"

namespace platform {

/// A sink that writes every line to a file, and errors to the terminal as well. The last run's file, and one that
/// has reached `maxBytes`, moves to `path` + ".old".
Log::Sink MakeLogFile(std::string path, std::size_t maxBytes = 1 << 20);

}  // namespace platform
