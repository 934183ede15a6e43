/*
 * Builds the addresses of area bundles and area card pictures. Both go through Address, so one
 * region check covers them.
 */
#include "home/areas/game_assets_url.h"

#include "core/preferences.h"
#include "core/settings/service_settings.h"

namespace Corvella::Scripts {
namespace {

std::string Address(const std::string& path) {
    if (GameAssetsUrl::IsRegionBlocked()) return {};
    return ServiceSettings::Load().FileHost() + "/hollivar/android/" + path;
}

}  // namespace

bool GameAssetsUrl::IsRegionBlocked() { return Prefs().GetInt(Pref::kInvalidCountry) == 1; }

std::string GameAssetsUrl::GetAreaAssetBundleUrl(AREAS area, int version) const {
    // Version 3 of area 7 gives "areas/3/a7", so a new version changes the folder and not the file
    // name. Card pictures below carry no version.
    std::string url = Address(fmt::format("areas/{}/a{}", version, static_cast<int>(area)));
    Log::Info(" >>>>>>>>>>>>>>>  AssetURL :: {}", url);
    return url;
}

std::string GameAssetsUrl::GetAreaCardImageUrl(AREAS area) const {
    std::string url = Address(fmt::format("areacards/{}.jpg", static_cast<int>(area)));
    Log::Info(" >>>>>>>>>>>>>>> CARD AssetURL :: {}", url);
    return url;
}

}  // namespace Corvella::Scripts
