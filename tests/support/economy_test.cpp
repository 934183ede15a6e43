/*
 * Adds steps for the map and its shops to the journey tests: opening the map with a prepared
 * record, leaving and returning, and comparing goods before and after. OpenMap comes first, since
 * the other steps act on the running game.
 */
#include "tests/support/economy_test.h"

#include "core/popups/popup_manager.h"
#include "core/preferences.h"

namespace Corvella::Scripts {

void EconomyTest::OpenMap(const std::function<void()>& prepare) {
    JourneyTest::OpenMap(1, kEasy, [&] {
        Record().SetIsNoAdvertisements(1);
        Record().SetIsStarterPackPurchased(0);
        Record().SetIsPlayButtonTutorialShown(1);
        Record().SetConversationIndex(3);
        Record().SetIsPrivacyTermsAccepted(1);
        Record().SetIsFreshGameStarted(0);
        Record().SetTodoList({{static_cast<Tasks::TaskID>(4)}});
        Prefs().SetInt(Pref::kWasPlayButtonClickedOnSplash, 0);
        // Runs last, so a test can override the values set above.
        if (prepare) prepare();
    });
    game->Wait(1);
}

void EconomyTest::ReopenMap(std::chrono::seconds away) {
    Relaunch("2_MAP", away);
    game->Wait(1);
}

void EconomyTest::OpenPage(int page) {
    Click(fmt::format("Tabs/Tab{}", page));
    game->Wait(0.5);
}

void EconomyTest::StayAway(std::chrono::seconds span) {
    game->SetPaused(true);
    // The time passes while the game is paused, so it meets the whole span on resuming.
    game->SkipTime(span);
    game->SetPaused(false);
    game->Wait(0.2);
}

void EconomyTest::WatchVideo() {
    // Without waiting for the start, the wait for the end could succeed before the video had
    // begun.
    WaitFor([] { return Application::Interruption(); });
    EXPECT_TRUE(Shows("Test advertisement"));
    WaitFor([] { return !Application::Interruption(); });
    game->Wait(0.2);
}

EconomyTest::Goods EconomyTest::GainedSince(const Goods& before) {
    Goods gained;
    // Subtracts entry by entry, now minus before: 100 coins that became 150 give 50, and spending
    // gives a negative number.
    std::ranges::transform(Owned(), before, gained.begin(), std::minus());
    return gained;
}

bool EconomyTest::IsOpen(const std::string& popup) {
    return std::ranges::count(PopupManager::Instance->lastPopup, popup) > 0;
}

}  // namespace Corvella::Scripts
