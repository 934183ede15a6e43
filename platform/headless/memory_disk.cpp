#include <map>
#include <stdexcept>

#include "platform/disk.h"

namespace platform {
namespace {

class MemoryDisk : public Disk {
public:
    bool Exists(const std::string& path) override { return files_.contains(path); }
    std::string Read(const std::string& path) override {
        if (!Exists(path)) throw std::runtime_error("There is no file " + path);
        return files_[path];
    }
    void Append(const std::string& path, std::string_view bytes) override { files_[path] += bytes; }
    void Flush(const std::string&) override {}
    void Rename(const std::string& from, const std::string& to) override {
        std::string bytes = Read(from);
        Remove(from);
        files_[to] = std::move(bytes);
    }
    void FlushFolder(const std::string&) override {}
    void Remove(const std::string& path) override { files_.erase(path); }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace

std::unique_ptr<Disk> MakeMemoryDisk() { return std::make_unique<MemoryDisk>(); }

}  // namespace platform
