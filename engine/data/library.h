#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/data/data.h"
#include "engine/draw/sprite.h"

namespace platform {
class Archive;
}

namespace engine {

/// A set of content files, and the templates and pictures made from them so far: the game's own content, or one
/// downloaded bundle. A resource path is a file's path without its extension. Faults throw `DataError`.
class Library {
public:
    /// What content from outside the game may use.
    struct Restrictions {
        std::set<std::string, std::less<>> components;
        int objects = 2000;
        std::int64_t pixels = 150'000'000;
    };

    explicit Library(std::shared_ptr<const platform::Archive> archive, std::optional<Restrictions> restrictions = {});
    ~Library();

    const platform::Archive& archive() const { return *archive_; }
    const std::optional<Restrictions>& restrictions() const { return restrictions_; }

    bool HasFile(const std::string& file) const;
    std::string ReadFile(const std::string& file) const;
    /// Puts a text in place of a file, for tools and tests.
    void OverrideFile(const std::string& file, std::string text);

    std::shared_ptr<Json> Document(const std::string& path) const;
    /// An object that belongs to no scene and is never active, to be copied with `Instantiate`.
    Ref<Object> Template(const std::string& path);
    /// "ui/panel" is the file Pictures/ui/panel.png, as Pictures/ui/index.json describes it. Decodes nothing.
    Sprite Picture(const std::string& name);

private:
    void CheckPicture(const std::string& file);

    std::shared_ptr<const platform::Archive> archive_;
    std::optional<Restrictions> restrictions_;
    std::map<std::string, std::string> overrides_;
    std::map<std::string, std::unique_ptr<Object>> templates_;
    std::map<std::string, std::shared_ptr<Json>> pictureIndexes_;
    std::map<std::string, Sprite> pictures_;
};

}  // namespace engine
