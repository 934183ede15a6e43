#include "platform/files.h"

#include <fmt/core.h>

namespace platform {

Files::Files(std::string folder, std::unique_ptr<Disk> disk) : folder_(std::move(folder)), disk_(std::move(disk)) {}

std::string Files::PathOf(const std::string& name) const {
    const std::string prefix = folder_ + '/';
    return name.starts_with('/') || name.starts_with(prefix) ? name : prefix + name;
}

void Files::Write(const std::string& name, std::string_view bytes) {
    const std::string path = PathOf(name);
    const std::string temporary = path + ".tmp";
    disk_->Remove(temporary);  // An interrupted write may have left one.
    disk_->Append(temporary, bytes);
    disk_->Flush(temporary);
    disk_->Rename(temporary, path);
    disk_->FlushFolder(path);  // Until then a loss of power could undo the rename that the caller counts on.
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
