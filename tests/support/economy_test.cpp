#include "tests/support/economy_test.h"

#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "tests/support/failing_disk.h"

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
    game->SkipTime(span);
    game->SetPaused(false);
    game->Wait(0.2);
}

void EconomyTest::WatchVideo() {
    WaitFor([] { return Application::Interruption(); });
    EXPECT_TRUE(Shows("Test advertisement"));
    WaitFor([] { return !Application::Interruption(); });
    game->Wait(0.2);
}

void EconomyTest::ForEveryMishap(const std::function<void()>& setUp, const std::function<void()>& flow,
                                 const std::function<bool()>& isDone) {
    for (const bool isKilled : {false, true}) {
        bool isReached = true;
        for (int n = 1; isReached; ++n) {
            SCOPED_TRACE(fmt::format("{} {}", isKilled ? "killed at rename" : "failing at operation", n));
            Forget();
            FailingDisk* disk = nullptr;
            configure = [&disk](DriverOptions& options) { options.disk.reset(disk = new FailingDisk); };
            setUp();
            configure = {};
            const Goods before = Owned();
            isKilled ? disk->DieAtRename(n) : disk->FailAt(n);
            flow();
            const Goods after = Owned();
            isReached = isKilled ? disk->HasDied() : disk->HasFailed();
            if (!isReached) {
                EXPECT_NE(after, before) << "The flow gave nothing";
            }
            std::erase_if(game->errors, [](const std::string& error) { return error.ends_with("The disk failed"); });
            for (int start = 0; start < 2; ++start) {
                Launch("2_MAP");
                game->Wait(1);
                EXPECT_EQ(Owned(), isDone() ? after : before);
            }
        }
    }
}

EconomyTest::Goods EconomyTest::Owned() {
    const PlayerProgressData& record = Record();
    return {record.Coins(),    record.Hearts(),    record.B_Rocket(), record.B_Bomb(),  record.B_PinWheel(),
            record.B_Hammer(), record.B_Torpedo(), record.B_Pot(),    record.B_Random()};
}

EconomyTest::Goods EconomyTest::GainedSince(const Goods& before) {
    Goods gained;
    std::ranges::transform(Owned(), before, gained.begin(), std::minus());
    return gained;
}

bool EconomyTest::IsOpen(const std::string& popup) {
    return std::ranges::count(PopupManager::Instance->lastPopup, popup) > 0;
}

}  // namespace Corvella::Scripts
