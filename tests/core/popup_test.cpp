/*
 * Plays through popups, purchases and the HUD's counters on the quiet map that CoreTest sets up.
 * Input goes in as taps, key presses or direct calls, game time passes only where a test lets it,
 * and the outcome is read from the popup manager, the speaker or the saved record. The exact waits
 * matter, because several tests look at a state halfway through a closing or a count.
 */
#include <limits>

#include "core/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/text/localization_service.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/core/core_test.h"

namespace Corvella::Scripts {
namespace {

using Names = std::vector<std::string>;

class Popups : public CoreTest {
protected:
    static PopupManager& Manager() { return *PopupManager::Instance; }
    static float Dimming() { return Opacity(Manager().fader->object()); }
};

TEST_F(Popups, TheBackKeyClosesOnePopupASecondAndThenOffersToQuit) {
    StartOnQuietMap();
    Click("HudController::SettingsButtonClicked");
    Click("SetttingsPageManager::LocalizationButtonPressed");
    game->PressKey(Key::Back);
    // The second press comes 0.7 seconds after the first and is ignored, so Settings stays open.
    // With the 0.5 below, the third comes after 1.2 seconds and counts.
    game->Wait(0.7);
    game->PressKey(Key::Back);
    EXPECT_EQ(Manager().lastPopup, Names{"Settings"});
    EXPECT_FLOAT_EQ(Dimming(), 0.9f);

    game->Wait(0.5);
    game->PressKey(Key::Back);
    game->Wait(1.1);
    EXPECT_EQ(Dimming(), 0);
    game->PressKey(Key::Back);
    Click("Popup::QuitGame");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(Popups, AClosingPopupTakesNoInputAndCanBeShownAgain) {
    StartOnQuietMap();
    int hides = 0;
    Manager().gamequit->Show(false, [&] { ++hides; });
    game->Wait(1);
    // The place is noted while the button is there, so that the popup can be tapped at that very
    // spot while it closes.
    const Vec2 quit = game->FindButton("Popup::QuitGame")->point;
    Click("Stay");
    game->Tap(quit);
    EXPECT_FALSE(game->HasQuit());

    Manager().gamequit->Show();
    game->Wait(2);
    // The callback belongs to the first showing alone: closing ran it once, and showing the popup
    // again does not.
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(CanClick("Stay"));
    EXPECT_FLOAT_EQ(Dimming(), 0.9f);
}

TEST_F(Popups, TheWayIntoALevelCostsOneHeart) {
    StartOnQuietMap([](PlayerData& save) { save.Hearts = 1; });
    const Ref<Popup> popup = Manager().gamequit->Show();
    popup->OpenScene("3_GAME");
    // Asking a second time must neither disturb the change of scene nor be charged for.
    popup->OpenScene("3_GAME");
    game->Wait(0.8);
    EXPECT_TRUE(Shows(Translate("tip_groups")));
    WaitForScene("3_GAME");
    EXPECT_EQ(Saved().Hearts, 0);

    StartOnQuietMap([](PlayerData& save) { save.Hearts = 0; });
    Manager().gamequit->Show()->OpenScene("3_GAME");
    game->Wait(3);
    EXPECT_EQ(Scenes::Active(), "2_MAP");
    EXPECT_TRUE(Manager().life_shop->IsActive());
}

TEST_F(Popups, APurchaseTakesTheLastCoinOrOpensTheShop) {
    StartOnQuietMap();
    // A new record has 200 coins. The refused purchase of 201 must take nothing, or the one of
    // exactly 200 would fail next.
    EXPECT_FALSE(GameManager::Instance->Purchasing(201));
    EXPECT_TRUE(Manager().coins_shop->IsActive());
    EXPECT_TRUE(GameManager::Instance->Purchasing(200));
    EXPECT_EQ(Saved().Coins, 0);
}

TEST_F(Popups, SoundMusicAndLanguageChoicesSurviveARestart) {
    StartOnQuietMap();
    Click("HudController::SettingsButtonClicked");
    Click("SetttingsPageManager::MusicButtonPressed");
    Click("SetttingsPageManager::SFXButtonPressed");
    EXPECT_FALSE(CanClick("SetttingsPageManager::DebugUnlockButtonPressed"));
    Click("SetttingsPageManager::LocalizationButtonPressed");
    Click("Portuguese");
    game->Wait(3);
    EXPECT_FALSE(Manager().IsAnyPopupOpen());

    // A fresh launch, so that the choices can only come from what was saved.
    Relaunch("2_MAP");
    Click("HudController::SettingsButtonClicked");
    EXPECT_EQ(Prefs().GetString(Pref::kLocalization), "Portuguese");
    EXPECT_TRUE(game->speaker.played.empty());
    // The music still loops while it is off; only the volume of its bus is 0, which is why
    // switching it on needs no new start.
    const int musicBus = game->speaker.looping.value().bus;
    EXPECT_EQ(game->speaker.volumes[musicBus], 0);
    Click("SetttingsPageManager::MusicButtonPressed");
    EXPECT_GT(game->speaker.volumes[musicBus], 0);
}

using Counters = CoreTest;

TEST_F(Counters, AChangeIsSavedAtOnceAndOnlyTheTextCounts) {
    StartOnQuietMap();
    GUICounter& coins = *HudController::Instance->Coins;
    coins.UpdateReward(120);
    EXPECT_EQ(Saved().Coins, 320);
    EXPECT_EQ(coins.GetValue(), 320);
    // The record and the value jump from 200 to 320 at once, while the text has only counted up to
    // 225.
    EXPECT_EQ(coins.guiObject->GetText(), "225");

    // With `true` the amount is taken away: 320 - 7 = 313.
    coins.UpdateReward(7, true);
    game->Wait(3);
    EXPECT_EQ(Saved().Coins, 313);
    EXPECT_EQ(coins.guiObject->GetText(), "313");

    coins.UpdateReward(1000);
    // A second change while the text still counts towards the first; both must add up, 313 + 1000
    // - 13 = 1300.
    coins.DecrementValue(13);
    game->Wait(1);
    EXPECT_EQ(Saved().Coins, 1300);
    EXPECT_EQ(coins.guiObject->GetText(), "1300");
}

TEST_F(Counters, SumsStayBetweenZeroAndTheLargestInteger) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    StartOnQuietMap();
    // Adding the largest integer to the 200 coins already there would overflow, so the sum has to
    // stop at the limit. The 500 stars less 501 stop at 0.
    HudController::Instance->Coins->IncrementValue(kLargest);
    HudController::Instance->Coins->UpdateReward(kLargest);
    HudController::Instance->Stars->UpdateReward(501, true);
    EXPECT_EQ(Saved().Coins, kLargest);
    EXPECT_EQ(Saved().Stars, 0);
}

}  // namespace

}  // namespace Corvella::Scripts
