/*
 * Writes the message of an exception caught by `Guard` to the error log.
 */
#include "engine/base/guard.h"

#include "platform/log.h"

namespace engine {

void LogFailure(const std::exception& failure) { platform::Log::Error("{}", failure.what()); }

}  // namespace engine
