/*
 * Checks sharing, rating and support by what leaves the game: the shared picture, the addresses
 * opened and the coins paid for them.
 */
#include "core/popups/popup_manager.h"
#include "economy/social/contact_support.h"
#include "home/map/map_manager.h"
#include "platform/bitmap.h"
#include "tests/support/economy_test.h"

namespace Corvella::Scripts {
namespace {

using Social = EconomyTest;

TEST_F(Social, OnlyTheFirstShareIsPaid) {
    OpenMap();
    const Goods before = Owned();
    Click("HudController::ShareButtonClicked");
    // Leaving the game and coming back is no proof of sharing, so it earns nothing by itself.
    game->SetFocus(false);
    game->SetFocus(true);
    game->Wait(4);
    EXPECT_FALSE(IsOpen("ShareGame"));
    EXPECT_EQ(Owned(), before);

    OpenPage(5);
    for (int share = 0; share < 2; ++share) {
        Click("ShareGameIconController::ShareButtonClicked");
        Click("ShareGame::ShareButtonClicked");
        Click("Done");
        game->Wait(4);
        // Both rounds expect 50 coins since the start, so the second share adds nothing.
        EXPECT_EQ(GainedSince(before), Goods{50});
    }
    const auto& shared = Outside().shareSheet.shared.back();
    EXPECT_EQ(shared.subject, "HOLLIVAR HOME");
    EXPECT_TRUE(platform::ProbePicture(Services().files->Read(shared.file)));
}

TEST_F(Social, TheBackKeyOnTheRatingLetsAWaitingMapGoOn) {
    OpenMap();
    // The flag is set by hand in place of a finished area. If the back key left it set, the map
    // would go on waiting for the rating.
    MapManager::Instance->isRateUsShowingAfterAreaComplete = true;
    PopupManager::Instance->Show("RateUs");
    PressBack();
    EXPECT_FALSE(MapManager::Instance->isRateUsShowingAfterAreaComplete);
}

TEST_F(Social, RatingAndSupportOpenTheirAddresses) {
    OpenMap();
    OpenPage(5);
    Click("Rate/Go");
    Click("RateUs::RateusButtonClicked");
    Click("ContactSupport::SendMail");
    ContactSupport::OpenLink("mailto:" + std::string(10000, 'a'));

    const auto& opened = game->urls.opened;
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://hollivar.example/store");
    EXPECT_TRUE(
        opened[1].starts_with("mailto:support@hollivar.example?subject=HOLLIVAR%20-%20INGAME%20SUPPORT%20MAIL&"));
    // The body of the mail is percent-encoded: %0A is a line break and %20 a space.
    EXPECT_NE(opened[1].find("%0AResolution%20:%201280x720%0A"), std::string::npos) << opened[1];
    // The address has 10007 characters, 7 of them before the first letter a. It is cut to 10000
    // and marked with two more, so the text from position 9999 is the last letter kept and the
    // mark.
    EXPECT_EQ(opened[2].substr(9999), "a-X");
}

}  // namespace

}  // namespace Corvella::Scripts
