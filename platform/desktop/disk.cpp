/*
 * Gives access to files by path. Each read, append and flush opens a Descriptor of its own, so
 * nothing is kept between calls.
 */
#include "platform/disk.h"

#include <fcntl.h>

#include <filesystem>
#include <system_error>

#include "platform/desktop/descriptor.h"

namespace platform {
namespace {

class RealDisk : public Disk {
public:
    bool Exists(const std::string& path) override { return std::filesystem::is_regular_file(path); }
    std::string Read(const std::string& path) override { return Descriptor(path, O_RDONLY).ReadToEnd(); }
    void Append(const std::string& path, std::string_view bytes) override {
        Descriptor(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
    }
    void Flush(const std::string& path) override { Descriptor(path, O_RDONLY).Flush(); }
    void Rename(const std::string& from, const std::string& to) override {
        std::error_code error;
        std::filesystem::rename(from, to, error);
        if (error) throw std::system_error(error, "Cannot rename " + from);
    }
    void FlushFolder(const std::string& path) override {
        // The path is that of a file, not of the folder: "saves/a" flushes "saves", while a bare
        // "a" has no parent, so "." stands in for it.
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        Descriptor(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY).Flush();
    }
    void Remove(const std::string& path) override {
        // A missing path or a folder is passed over without an error, since Exists is true only
        // for regular files.
        if (Exists(path)) std::filesystem::remove(path);
    }
};

}  // namespace

std::unique_ptr<Disk> MakeDisk() { return std::make_unique<RealDisk>(); }

}  // namespace platform
