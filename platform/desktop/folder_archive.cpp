/*
 * Looks names up in a list of folders, where an earlier folder hides files of the same name in
 * later ones. Contains and Read both go through DiskPath, so they agree on which file a name
 * means.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "platform/archive.h"
#include "platform/disk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool StaysInside(const std::string& name) {
    const fs::path path(name);
    // Steps are compared whole, so "a..b/c" passes, while "a/../b" is refused although it would
    // end up inside. A zero byte is refused because system calls would end the path there.
    return path.is_relative() && name.find('\0') == name.npos &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

class FolderArchive : public Archive {
public:
    explicit FolderArchive(const std::vector<std::string>& folders) : roots_(folders.begin(), folders.end()) {
        // Joined with a name, an empty root would give the bare name, which means the working
        // folder.
        std::erase(roots_, fs::path());
    }

    bool Contains(const std::string& name) const override { return !DiskPath(name).empty(); }

    std::string Read(const std::string& name) const override {
        const std::string path = DiskPath(name);
        if (path.empty()) throw std::runtime_error("There is no file " + name);
        return disk_->Read(path);
    }

    std::vector<std::string> List(const std::string& folder) const override {
        if (!StaysInside(folder)) return {};
        // Sorts the names and drops repeats: "a/x" in two roots is listed once.
        std::set<std::string> names;
        for (const fs::path& root : roots_) {
            std::error_code missing;
            // With the error code, a root that lacks this folder gives an empty range instead of
            // throwing.
            for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
                if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root));
            }
        }
        return {names.begin(), names.end()};
    }

    std::string DiskPath(const std::string& name) const override {
        if (!StaysInside(name)) return {};
        for (const fs::path& root : roots_) {
            if (std::error_code missing; fs::is_regular_file(root / name, missing)) return root / name;
        }
        return {};
    }

private:
    std::vector<fs::path> roots_;
    std::unique_ptr<Disk> disk_ = MakeDisk();
};

}  // namespace

std::unique_ptr<Archive> OpenFolders(std::vector<std::string> folders) {
    return std::make_unique<FolderArchive>(folders);
}

}  // namespace platform
