/*
 * Loads documents, templates and pictures from an archive and keeps the finished templates and
 * pictures by path, so later requests get the same ones. Overriding texts are looked up before the
 * archive. A library with restrictions holds outside content: its templates are not expanded, and
 * its pictures draw on a common pixel budget. Templates are registered between building their
 * objects and reading their fields, and that order is what lets them refer to one another.
 */
#include "engine/data/library.h"

#include "engine/data/template_expander.h"
#include "engine/data/template_reader.h"
#include "engine/data/type.h"
#include "platform/archive.h"
#include "platform/bitmap.h"

namespace engine {

Library::Library(std::shared_ptr<const platform::Archive> archive, std::optional<Restrictions> restrictions)
    : archive_(std::move(archive)), restrictions_(std::move(restrictions)) {}

// Defined here because deleting the objects in templates_ needs the full Object type.
Library::~Library() = default;

bool Library::HasFile(const std::string& file) const { return overrides_.contains(file) || archive_->Contains(file); }

std::string Library::ReadFile(const std::string& file) const {
    if (const auto text = overrides_.find(file); text != overrides_.end()) return text->second;
    if (!archive_->Contains(file)) throw DataError("there is no file " + file);
    // Archive errors become DataError, so that callers have one kind of fault to handle.
    try {
        return archive_->Read(file);
    } catch (const std::exception& error) {
        throw DataError(error.what());
    }
}

void Library::OverrideFile(const std::string& file, std::string text) { overrides_[file] = std::move(text); }

std::shared_ptr<Json> Library::Document(const std::string& path) const {
    // Read outside Within, because the message for a missing file already names it.
    const std::string text = ReadFile(path + ".json");
    return Within(path + ".json", [&] { return ParseJson(text); });
}

Ref<Object> Library::Template(const std::string& path) {
    if (const auto known = templates_.find(path); known != templates_.end()) return known->second.get();

    const std::shared_ptr<Json> document = Document(path);
    try {
        Within(path + ".json", [&] {
            // Outside content is taken literally: templates that extend each other can multiply without bound.
            if (!restrictions_) ExpandTemplate(*document, *this);
            TemplateReader reader(*this);
            // The objects are known before their fields are read, so templates can refer to each other.
            templates_[path] = reader.Build(*document, path.substr(path.find_last_of('/') + 1));
            reader.ReadFields();
        });
    } catch (const DataError&) {
        // The entry was stored before its fields were read. Left in place after a failure, it
        // would be handed out as finished on the next request.
        templates_.erase(path);
        throw;
    }
    return templates_[path].get();
}

Sprite Library::Picture(const std::string& name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;

    // For "ui/panel" the leaf starts at 3, the index is "Pictures/ui/index" and the key is
    // "panel". Without a slash, npos + 1 wraps round to 0 and the whole name is the leaf.
    const std::size_t leaf = name.find_last_of('/') + 1;
    const std::string indexPath = "Pictures/" + name.substr(0, leaf) + "index";
    // The reference points into the map, so a loaded index is kept for the other pictures of its
    // folder. A missing index leaves the slot empty and is looked for again next time.
    std::shared_ptr<Json>& index = pictureIndexes_[indexPath];
    if (!index && HasFile(indexPath + ".json")) index = Document(indexPath);
    const auto entry = index ? Data(*index).Find(name.substr(leaf)) : std::nullopt;
    if (!entry) throw DataError("there is no picture " + name);

    const std::string file = "Pictures/" + name + ".png";
    if (restrictions_) CheckPicture(file);
    // The function shares the archive pointer instead of capturing the library, and reads the file
    // only when it is called.
    engine::Picture picture{.name = name, .bytes = [archive = archive_, file] { return archive->Read(file); }};
    Within(name, [&] { Read(*entry, picture); });
    return pictures_[name] = Sprite(std::move(picture));
}

void Library::CheckPicture(const std::string& file) {
    const auto size = platform::ProbePicture(ReadFile(file));
    if (!size || std::max(size->width, size->height) > platform::kMaxPictureSide) {
        throw DataError(file + " is not a picture of an allowed size");
    }
    // The budget shrinks for the whole life of the library: a picture of 1000 by 500 takes 500,000
    // from it. Widening before the product keeps it from overflowing an int. Pictures already kept
    // return earlier and are not charged again.
    restrictions_->pixels -= std::int64_t{size->width} * size->height;
    if (restrictions_->pixels < 0) throw DataError("the pictures are too large in all");
}

}  // namespace engine
