#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

/// Calls `probe`, which must not throw, with the error stream shut: the system's libraries complain there about
/// every display and sound device that they try in vain.
auto Quietly(auto probe) {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    const auto result = probe();
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    return result;
}

}  // namespace platform
