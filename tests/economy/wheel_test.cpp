/*
 * Spins the bonus wheel and compares the goods paid with the segment on which the wheel's picture
 * came to rest. The fixture opens the wheel's page, StartSpin buys a spin, and WaitForPrize reads
 * the prize from the rotation.
 */
#include "economy/rewards/reward_wheel.h"
#include "economy/wheel/bonus_spin.h"
#include "engine/scene/scenes.h"
#include "tests/support/economy_test.h"

namespace Corvella::Scripts {
namespace {

using namespace std::chrono_literals;

class Wheel : public EconomyTest {
protected:
    static constexpr const char* kOpen = "BonusSpinButton::OnClick";

    void SetUp() override {
        OpenMap();
        OpenPage(2);
    }

    void StartSpin() {
        Click(kOpen);
        Click("BonusSpin::BuyStartSpin");
    }

    /// The prize as the wheel's picture shows it: its segments run clockwise from the top.
    Goods WaitForPrize() {
        static const Goods kSegments[] = {{25},  {0, 0, 1},    {50}, {0, 0, 0, 0, 0, 2},
                                          {150}, {0, 0, 0, 1}, {10}, {0, 0, 0, 0, 1}};
        const Ref<Object> face = Scenes::FindComponent<BonusSpin>()->wheel;
        // The rotation tells the prize only once the wheel has stopped, which the popup signals.
        WaitFor([] { return IsOpen("rewardPopup"); });
        // Eight segments take 45 degrees each. The second remainder brings negative turns into
        // range: -90 gives -2, then 6, which is 10 coins.
        return kSegments[(std::lround(face->LocalRotation() / 45) % 8 + 8) % 8];
    }
};

TEST_F(Wheel, PaysTheSegmentUnderThePointerThreeTimesADay) {
    for (const int price : {0, 60, 90}) {
        const Goods before = Owned();
        StartSpin();
        Goods expected = WaitForPrize();
        // The first spin is free. A prize of 50 coins on the second, which costs 60, leaves the
        // player 10 poorer.
        expected[0] -= price;
        EXPECT_EQ(GainedSince(before), expected);
        Click("rewardPopup/Panel/Go");
        Click("mainMenu/Panel/Close");
        game->Wait(1);
    }
    EXPECT_GT(TimesPlayed("WheelTick"), 50);
    EXPECT_FALSE(CanClick(kOpen));

    StayAway(23h);
    EXPECT_FALSE(CanClick(kOpen));
    // Completes the 24 hours after which the spins return, beginning with the free one.
    StayAway(1h);
    Click(kOpen);
    game->Wait(1);
    EXPECT_TRUE(Shows("Free"));
}

TEST_F(Wheel, TheBackKeyDoesNotStopASpin) {
    const Goods before = Owned();
    StartSpin();
    game->PressKey(platform::Key::Back);
    const Goods prize = WaitForPrize();
    EXPECT_EQ(GainedSince(before), prize);
}

TEST_F(Wheel, ASpinCutOffByQuittingPaysOnceOnTheNextVisit) {
    const Goods before = Owned();
    StartSpin();
    ReopenMap();
    const Goods paid = Owned();
    // The spin was free and no segment is empty, so any change in the goods is the prize.
    EXPECT_NE(paid, before);
    ReopenMap();
    EXPECT_EQ(Owned(), paid);
}

}  // namespace

}  // namespace Corvella::Scripts
