/*
 * Checks the five pages of the home menu by what can be clicked, where the camera stands and which
 * settings survive a restart. Page 3 is the room itself, and the other pages are measured from it.
 */
#include "core/preferences.h"
#include "economy/hud/hud_controller.h"
#include "economy/menu/menu_panel_swiper.h"
#include "engine/draw/camera.h"
#include "tests/support/economy_test.h"

namespace Corvella::Scripts {
namespace {

using HomeMenu = EconomyTest;

TEST_F(HomeMenu, TabsMoveTheStripAndTheRoomWithIt) {
    OpenMap();
    const Vec2 home = Camera::Main->object().Position();
    // The order includes jumps over several pages in both directions. The camera moves one view
    // width per page, so page 5 lies two widths to the right of home and page 1 two to the left.
    for (const int page : {5, 1, 4, 2, 3}) {
        OpenPage(page);
        EXPECT_NEAR(Camera::Main->object().Position().x, home.x + (page - 3) * Camera::MainView().Size().x, 0.01);
        EXPECT_EQ(CanClick("HudController::LevelButtonPressed"), page == 3);
        EXPECT_TRUE(CanClick("HudController::CoinPlusButtonClicked"));
        for (const TextState& text : game->Texts()) EXPECT_FALSE(text.overflow) << text.path;
    }
}

TEST_F(HomeMenu, TheSettingsPageKeepsItsChoicesAcrossARestart) {
    OpenMap();
    OpenPage(1);
    Click("SetttingsPageManager::MusicButtonPressed");
    Click("SetttingsPageManager::SFXButtonPressed");
    ReopenMap();
    // A volume below zero is how the preferences record a sound that is switched off.
    EXPECT_LT(Prefs().GetInt(Pref::kMusicVolume), 0);
    EXPECT_LT(Prefs().GetInt(Pref::kSoundVolume), 0);
}

TEST_F(HomeMenu, SwipesChangeNoPage) {
    OpenMap();
    OpenPage(4);
    game->Drag({1000, 300}, {200, 300});
    game->Wait(1);
    // A buy button of the shop can still be clicked, so page 4 has stayed in place.
    EXPECT_TRUE(CanClick("Card1/Buy"));
}

TEST_F(HomeMenu, TheTabsLeaveWithTheHudAndBringTheRoomBack) {
    OpenMap();
    OpenPage(4);
    HudController::Instance->HideAllHudElements();
    game->Wait(1);
    EXPECT_EQ(MenuPanelSwiper::Instance->GetCurrentPage(), 3);
    EXPECT_FALSE(CanClick("Tabs/Tab4"));
    HudController::Instance->ShowAllHudElements();
    OpenPage(4);
}

}  // namespace

}  // namespace Corvella::Scripts
