#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The few operations on whole paths that `Files` is built on. Each throws a `std::system_error` when it fails, whose
/// words name the path and whose code gives the cause, so that a message built on them need not name the path again.
class Disk {
public:
    virtual ~Disk() = default;
    virtual bool Exists(const std::string& path) = 0;
    virtual std::string Read(const std::string& path) = 0;
    /// Creates or extends a file. A failure may leave any part of `bytes` in it.
    virtual void Append(const std::string& path, std::string_view bytes) = 0;
    /// Returns once the file's bytes would survive a loss of power.
    virtual void Flush(const std::string& path) = 0;
    /// Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Returns once the names in the folder that holds `path` would survive a loss of power, renames included.
    virtual void FlushFolder(const std::string& path) = 0;
    /// Does nothing when there is no such file.
    virtual void Remove(const std::string& path) = 0;
};

std::unique_ptr<Disk> MakeDisk();

/// A disk that lives and dies with the object, for runs in bulk. Downloads and zips cannot use it.
std::unique_ptr<Disk> MakeMemoryDisk();

}  // namespace platform
