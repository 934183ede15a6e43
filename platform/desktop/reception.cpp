/*
 * Carries a transfer through to its outcome. Poll lets the source push data in through Announce
 * and Receive; an exception on the way leads to Fail, a complete body to Commit. Both end in
 * Close, which drops the source and thereby makes Done true.
 */
#include "platform/desktop/reception.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace platform {

float Reception::Progress() const {
    if (Succeeded()) return 1;
    // An unknown length shows as 0; 50 bytes of 200 show as 0.25.
    return length_ == 0 ? 0 : std::min(1.f, static_cast<float>(received_) / length_);
}

void Reception::Cancel() {
    if (!Done()) Fail("Cancelled");
}

void Reception::Poll() {
    try {
        if (!Done() && source_->Advance()) Commit();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void Reception::Fail(std::string error) {
    error_ = std::move(error);
    body_.clear();
    Close();
}

void Reception::Announce(int status, std::size_t length) {
    // Stored before the check, so that Status still tells the code after a refusal.
    status_ = status;
    length_ = length;
    if (status / 100 != 2) throw std::runtime_error(fmt::format("The server answered with status {}", status));
    RequireFits(length);
}

void Reception::Receive(std::string_view bytes) {
    received_ += bytes.size();
    RequireFits(received_);
    if (path_) {
        Store([&] { Part().Write(bytes); });
    } else {
        body_ += bytes;
    }
}

void Reception::RequireFits(std::size_t length) const {
    if (length > maxBytes_) throw std::runtime_error("The reply is too large");
}

// Opened no sooner than needed, so that a transfer can replace an unfinished one to the same path.
Descriptor& Reception::Part() { return part_ ? *part_ : part_.emplace(PartPath(), O_WRONLY | O_CREAT | O_TRUNC); }

void Reception::Store(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        isDiskFailure_ = true;
        throw;
    }
}

void Reception::Commit() {
    if (path_) {
        Store([this] {
            // Flushed first, so that the final name is given only to contents already handed to
            // the disk.
            Part().Flush();
            std::filesystem::rename(PartPath(), *path_);
        });
        // Tells Close that no part file is left to remove.
        part_.reset();
    }
    Close();
}

void Reception::Close() {
    source_.reset();
    // If this transfer opened no part, a file of that name may be another's and stays.
    if (part_) std::remove(PartPath().c_str());
    part_.reset();
}

}  // namespace platform
