/*
 * Writes the translated word and the level number once, at start.
 */
#include "level/hud/level_counter.h"

#include "core/save/player_progress_data.h"
#include "core/text/localization_service.h"
#include "engine/ui/text.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

void LevelCounter::OnStart() {
    const Ref<LevelManager> manager = LevelManager::Instance;
    // Prefers the running level's number, which a restart may set apart from the saved one.
    const int number = manager ? manager->levelNum : PlayerProgressData::Instance->MatchLevelNum();
    object().Get<Text>()->SetText(fmt::format("{} {}", Translate("level"), number));
}

}  // namespace Corvella::Scripts
