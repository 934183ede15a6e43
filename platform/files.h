#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace platform {

/// The files of the data folder, named relative to it or by their whole path. Failures throw.
class Files {
public:
    explicit Files(std::string folder, std::unique_ptr<Disk> disk = MakeDisk());

    const std::string& Folder() const { return folder_; }
    std::string PathOf(const std::string& name) const;

    bool Exists(const std::string& name) const { return disk_->Exists(PathOf(name)); }
    std::string Read(const std::string& name) const { return disk_->Read(PathOf(name)); }
    /// Nothing when there is no such file. A failure is tried again, so that one hiccup of the disk does not pass for
    /// a missing or broken file; only one that lasts throws.
    std::optional<std::string> ReadIfAny(const std::string& name) const;
    /// Whatever happens, the file holds either all of its old bytes or all of the new ones; once it returns, the new
    /// ones survive a loss of power.
    void Write(const std::string& name, std::string_view bytes);
    void Append(const std::string& name, std::string_view bytes) { Changing().Append(PathOf(name), bytes); }
    void Rename(const std::string& from, const std::string& to) { Changing().Rename(PathOf(from), PathOf(to)); }
    /// Does nothing when there is no such file.
    void Remove(const std::string& name) { Changing().Remove(PathOf(name)); }
    /// Moves an unreadable file to a name that overwrites nothing, and returns that name.
    std::string SetAside(const std::string& name);

    /// From now on the folder stays as it is: every change throws. For a game that has stopped because its files
    /// cannot be trusted to the disk.
    void Hold() { isHeld_ = true; }
    bool IsHeld() const { return isHeld_; }

private:
    Disk& Changing();

    std::string folder_;
    std::unique_ptr<Disk> disk_;
    bool isHeld_ = false;
};

}  // namespace platform
