/*
 * Owns a file handle from construction to destruction and turns failed system calls into
 * exceptions that name the path. Reading and writing repeat calls interrupted by a signal and
 * carry on after partial ones.
 */
#include "platform/desktop/descriptor.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace platform {

// `path` has been moved from by the time the file is opened, so the call must use `path_`, which
// is declared first.
Descriptor::Descriptor(std::string path, int flags)
    : path_(std::move(path)), handle_(open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
    if (handle_ < 0) Fail("open");
}

Descriptor::~Descriptor() { close(handle_); }

std::string Descriptor::ReadToEnd() {
    std::string bytes;
    char block[1 << 16];
    // Zero means the end of the file and stops the loop; -1 counts as true and reaches the check
    // inside.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(handle_, block, sizeof block))) {
        if (count < 0) Fail("read");
        bytes.append(block, count);
    }
    return bytes;
}

void Descriptor::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(handle_, bytes.data(), bytes.size()));
        if (count < 0) Fail("write");
        // A write may take only part: 4 of 10 bytes leave 6 for the next round.
        bytes.remove_prefix(count);
    }
}

void Descriptor::Flush() {
    if (fsync(handle_) != 0) Fail("flush");
}

bool Descriptor::TryLock() {
    if (flock(handle_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock");
    return false;
}

void Descriptor::Fail(std::string_view action) const {
    // Saved first, because building the message could change errno.
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), fmt::format("Cannot {} {}", action, path_));
}

}  // namespace platform
