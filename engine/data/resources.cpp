/*
 * Serves the game's own content from one library, and lets tools replace single assets while the
 * engine runs.
 */
#include "engine/data/resources.h"

#include <utility>

#include "platform/archive.h"

namespace engine {

// The pointer has an empty owner, so it never deletes the archive, which must outlive this object.
Resources::Resources(const platform::Archive& content)
    : content_(std::shared_ptr<const platform::Archive>(std::shared_ptr<void>(), &content)) {}

std::vector<std::string> Resources::List(const std::string& folder) {
    constexpr std::string_view kExtension = ".json";
    std::vector<std::string> paths;
    for (const std::string& file : Content().archive().List(folder)) {
        if (file.ends_with(kExtension)) paths.push_back(file.substr(0, file.size() - kExtension.size()));
    }
    return paths;
}

std::optional<std::string> Resources::Table(const std::string& path) {
    const std::string file = path + ".csv";
    return Content().HasFile(file) ? std::optional(Content().ReadFile(file)) : std::nullopt;
}

void Resources::OverrideAsset(const std::string& path, std::string json) {
    Content().OverrideFile(path + ".json", std::move(json));
    // The old records move aside, so references handed out earlier stay valid, and the emptied
    // entry makes the next request read the new text.
    Get().overridden_.push_back(std::exchange(Get().assets_[path], {}));
}

}  // namespace engine
