/*
 * Picks a picture by level number on activation.
 */
#include "level/hud/backgrounds_for_static_map.h"

#include "engine/data/type.h"
#include "engine/ui/image.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

void BackgroundsForStaticMap::Describe(Type<BackgroundsForStaticMap>& type) {
    type.Field("pictures", &BackgroundsForStaticMap::pictures);
}

void BackgroundsForStaticMap::OnEnable() {
    constexpr int kLevelsPerPicture = 20;
    // Levels 1 to 20 give 0 and level 21 gives 1. With three pictures, level 61 gives 3, which
    // wraps to the first.
    const std::size_t stretch = (LevelManager::Instance->levelNum - 1) / kLevelsPerPicture;
    object().Get<Image>()->sprite = pictures[stretch % pictures.size()];
}

}  // namespace Corvella::Scripts
