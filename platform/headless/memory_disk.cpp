/*
 * Keeps files in a map from path to bytes, which vanishes with the object. Paths are plain keys,
 * so no folder has to exist before a file is put in it. Flushing has nothing to do, and reading or
 * renaming a missing file throws the system_error that Disk promises.
 */
#include <fmt/core.h>

#include <map>
#include <system_error>

#include "platform/disk.h"

namespace platform {
namespace {

class MemoryDisk : public Disk {
public:
    bool Exists(const std::string& path) override { return files_.contains(path); }
    std::string Read(const std::string& path) override { return Find("read", path); }
    void Append(const std::string& path, std::string_view bytes) override { files_[path] += bytes; }
    void Flush(const std::string&) override {}
    void Rename(const std::string& from, const std::string& to) override {
        // A missing source throws here, before anything changes. Removing the old name before
        // storing the new one lets a file renamed to itself survive.
        std::string bytes = Find("rename", from);
        Remove(from);
        files_[to] = std::move(bytes);
    }
    void FlushFolder(const std::string&) override {}
    void Remove(const std::string& path) override { files_.erase(path); }

private:
    const std::string& Find(std::string_view action, const std::string& path) const {
        const auto file = files_.find(path);
        if (file == files_.end()) {
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                    fmt::format("Cannot {} {}", action, path));
        }
        return file->second;
    }

    std::map<std::string, std::string> files_;
};

}  // namespace

std::unique_ptr<Disk> MakeMemoryDisk() { return std::make_unique<MemoryDisk>(); }

}  // namespace platform
