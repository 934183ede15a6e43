#include "platform/files.h"

#include <fmt/core.h>

#include <stdexcept>
#include <system_error>

namespace platform {

Files::Files(std::string folder, std::unique_ptr<Disk> disk) : folder_(std::move(folder)), disk_(std::move(disk)) {}

std::string Files::PathOf(const std::string& name) const {
    const std::string prefix = folder_ + '/';
    return name.starts_with('/') || name.starts_with(prefix) ? name : prefix + name;
}

Disk& Files::Changing() {
    if (isHeld_) throw std::runtime_error("The game has stopped, and leaves its files as they are");
    return *disk_;
}

void Files::Write(const std::string& name, std::string_view bytes) {
    Disk& disk = Changing();
    const std::string path = PathOf(name);
    const std::string temporary = path + ".tmp";
    try {
        disk.Remove(temporary);  // An interrupted write may have left one.
        disk.Append(temporary, bytes);
        disk.Flush(temporary);
        disk.Rename(temporary, path);
        disk.FlushFolder(path);  // Until then a loss of power could undo the rename that the caller counts on.
    } catch (const std::system_error& failure) {
        // The temporary file is the game's own affair: the player knows the file that it becomes.
        throw std::system_error(failure.code(), "Cannot write " + path);
    }
}

std::optional<std::string> Files::ReadIfAny(const std::string& name) const {
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            if (!Exists(name)) return std::nullopt;
            return Read(name);
        } catch (const std::exception&) {
            if (attempt == kAttempts) throw;
        }
    }
}

std::string Files::SetAside(const std::string& name) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.broken-{}", name, number);
        if (Exists(aside)) continue;
        Rename(name, aside);
        return aside;
    }
}

}  // namespace platform
