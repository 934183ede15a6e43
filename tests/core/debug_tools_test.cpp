/*
 * Checks that the debugging aids do nothing until they are switched on: the map's buttons by a
 * call to the HUD, a level's keys by the DebugSettings asset.
 */
#include "core/save/player_progress_data.h"
#include "economy/hud/hud_controller.h"
#include "engine/data/resources.h"
#include "level/level_manager.h"
#include "tests/support/economy_test.h"

namespace Corvella::Scripts {
namespace {

using DebugTools = EconomyTest;

TEST_F(DebugTools, TheHudsButtonsWorkOnlyOnceUnlocked) {
    OpenMap();
    EXPECT_FALSE(CanClick("Debug/Riches"));
    HudController::Instance->SetDebugButtonsVisiblity(true);
    // Taken after the unlocking and before the first tap, so the difference below is what the four
    // buttons gave together.
    const Goods before = Owned();
    for (const char* button : {"TenLevels", "PreviousLevel", "Riches", "Flights"})
        Click(fmt::format("Debug/{}", button));
    game->Wait(9);
    EXPECT_EQ(Record().MatchLevelNum(), 10);
    EXPECT_EQ(GainedSince(before), (Goods{4075, 0, 0, 1, 0, 3}));
}

TEST_F(DebugTools, ALevelsKeysWorkOnlyWhenSwitchedOn) {
    for (const bool on : {false, true}) {
        StartLevel(12, kEndless, [on] {
            // The key is bound only in the second pass; in the first, F1 must leave the level
            // playing.
            if (on) Resources::OverrideAsset("Settings/DebugSettings", R"({"Win": "F1"})");
        });
        game->PressKey(platform::Key::F1);
        EXPECT_EQ(Now().state, on ? GameState::PreWin : GameState::Playing);
    }
}

}  // namespace
}  // namespace Corvella::Scripts
