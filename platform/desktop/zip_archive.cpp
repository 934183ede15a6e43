/*
 * Reads a zip archive held wholly in memory. The constructor opens it and walks its directory
 * once, enforcing the size limits before anything is unpacked and noting each file's index and
 * size. Contains and List answer from those notes, while Read unpacks an entry anew on each call.
 * Every failure throws a runtime_error that names the archive.
 */
#include <fmt/core.h>
#include <zip.h>

#include <map>
#include <stdexcept>

#include "platform/archive.h"
#include "platform/desktop/owned.h"

namespace platform {
namespace {

constexpr zip_uint64_t kMaxEntryBytes = 32 << 20;
// Bounds both the archive itself and the sum of its unpacked entries.
constexpr zip_uint64_t kMaxTotalBytes = 128 << 20;
constexpr zip_int64_t kMaxEntries = 4096;

class ZipArchive : public Archive {
public:
    ZipArchive(std::string bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {
        Require(bytes_.size() <= kMaxTotalBytes, "it is too large");
        // The 0 tells libzip not to free the buffer, which it reads in place. The bytes must
        // therefore stay unchanged in bytes_ for as long as zip_ is open.
        zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
        Require(source != nullptr, "there is no memory for it");
        zip_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        if (!zip_) zip_source_free(source);  // Only an archive that opens takes the source over.
        Require(zip_ != nullptr, "it is not a zip file");
        ReadDirectory();
    }

    bool Contains(const std::string& name) const override { return entries_.contains(name); }

    std::string Read(const std::string& name) const override {
        Require(Contains(name), "there is no entry " + name);
        const zip_stat_t& entry = entries_.at(name);
        const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(zip_.get(), entry.index, 0));
        // Asking for one byte too many has the checksum tested, and catches an entry that lies about its size.
        std::string bytes(entry.size + 1, '\0');
        // For an entry listed as 5 bytes, the first call asks for 6 and must get 5, and the second
        // must find the end. A longer entry gives 6, a shorter one less, and a read error -1, so
        // all of them fail.
        const bool whole = file && zip_fread(file.get(), bytes.data(), bytes.size()) == zip_int64_t(entry.size) &&
                           zip_fread(file.get(), &bytes.back(), 1) == 0;
        Require(whole, name + " is damaged");
        bytes.pop_back();
        return bytes;
    }

    std::vector<std::string> List(const std::string& folder) const override {
        // The slash keeps the folder "art" from matching "artist/a.png". Files in subfolders match
        // too, and names come back whole.
        const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
        std::vector<std::string> names = storedOrder_;
        std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
        return names;
    }

    std::string DiskPath(const std::string&) const override { return {}; }

private:
    void ReadDirectory() {
        const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
        Require(count <= kMaxEntries, "it has too many entries");
        zip_uint64_t total = 0;
        for (zip_int64_t index = 0; index < count; ++index) {
            zip_stat_t entry;
            Require(zip_stat_index(zip_.get(), index, 0, &entry) == 0, "its directory is damaged");
            total += entry.size;
            // A huge size could wrap the total, but the limit on a single entry rejects it in the
            // same check.
            Require(entry.size <= kMaxEntryBytes && total <= kMaxTotalBytes, "its contents are too large");
            const std::string name = entry.name;
            // Folder entries count towards the limits but are not listed. Of entries that share a
            // name the first wins, and it is listed once.
            if (!name.ends_with('/') && entries_.emplace(name, entry).second) storedOrder_.push_back(name);
        }
    }

    void Require(bool condition, std::string_view fault) const {
        if (!condition) throw std::runtime_error(fmt::format("Cannot read {}: {}", name_, fault));
    }

    std::string bytes_;
    std::string name_;
    // Declared after bytes_ so that it closes before the buffer it reads from is freed.
    Owned<zip_t, zip_discard> zip_;
    std::map<std::string, zip_stat_t> entries_;
    std::vector<std::string> storedOrder_;
};

}  // namespace

std::unique_ptr<Archive> OpenZip(std::string bytes, std::string name) {
    return std::make_unique<ZipArchive>(std::move(bytes), std::move(name));
}

}  // namespace platform
