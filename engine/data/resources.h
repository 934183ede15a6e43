#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/subsystem.h"
#include "engine/data/library.h"

namespace engine {

/// The game's own content, by resource path. Whatever is missing or broken throws `DataError`.
class Resources : public Subsystem<Resources> {
public:
    explicit Resources(const platform::Archive& content);

    static Library& Content() { return Get().content_; }

    /// Whether there is an asset or a template at this path.
    static bool Exists(const std::string& path) { return Content().HasFile(path + ".json"); }
    /// The paths of the assets and templates below a folder.
    static std::vector<std::string> List(const std::string& folder);
    static Ref<Object> Template(const std::string& path) { return Content().Template(path); }
    static Sprite Picture(const std::string& name) { return Content().Picture(name); }
    /// The text of a CSV table; nothing when there is no such table.
    static std::optional<std::string> Table(const std::string& path);

    /// A record that is read once and then shared for as long as the engine runs.
    template <class T>
    static const T& Asset(const std::string& path) {
        std::shared_ptr<void>& asset = Get().assets_[path][typeid(T)];
        if (!asset) {
            const auto document = Content().Document(path);
            auto record = std::make_shared<T>();
            Within(path + ".json", [&] { Read(Data(*document), *record); });
            asset = std::move(record);
        }
        return *static_cast<const T*>(asset.get());
    }

    /// Makes later loads of an asset read this JSON text, for tools and tests.
    static void OverrideAsset(const std::string& path, std::string json);

    /// Has the pixels of everything that the next frame does not show freed.
    static void ReleaseUnusedPictures() { ++Get().releaseRequests_; }
    static int ReleaseRequests() { return Get().releaseRequests_; }

private:
    using AssetsByType = std::map<std::type_index, std::shared_ptr<void>>;

    Library content_;
    std::map<std::string, AssetsByType> assets_;
    std::vector<AssetsByType> overridden_;  ///< Kept because their readers may still point at them.
    int releaseRequests_ = 0;
};

}  // namespace engine
