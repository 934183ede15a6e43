#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A read-only set of files named by relative paths with forward slashes.
class Archive {
public:
    virtual ~Archive() = default;
    virtual bool Contains(const std::string& name) const = 0;
    /// Throws when the entry is missing or damaged.
    virtual std::string Read(const std::string& name) const = 0;
    /// Every file below a folder ("" for all): a zip's in stored order, a folder's sorted.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    /// Where an entry lies on disk, or nothing when it is packed.
    virtual std::string DiskPath(const std::string& name) const = 0;
};

/// Several folders seen as one; the first that holds a name wins. Names that lead outside do not exist.
std::unique_ptr<Archive> OpenFolders(std::vector<std::string> folders);

/// A zip file's bytes, named in failures by `name`. Throws when they are not one, or when they or any entry is larger
/// than allowed. Reading them is the caller's, so that a disk that fails is never taken for a damaged file.
std::unique_ptr<Archive> OpenZip(std::string bytes, std::string name);

}  // namespace platform
