/*
 * Drives the download of areas through the game's own screens and checks the buttons, the save and
 * the data folder afterwards. OpenMap prepares a save and loads the map, OpenPage goes on to the
 * cards, and a test then clicks its way through a download. The files come from a local server
 * with chosen contents and faults or, when no address is given, from the game's own host. Driver
 * options such as those of Trust have to be set before OpenMap, because it launches the game.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "engine/ui/image.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/area_page_card_controller.h"
#include "home/areas/area_page_manager.h"
#include "home/areas/asset_bundle_controller.h"
#include "home/map/map_manager.h"
#include "platform/bitmap.h"
#include "platform/desktop/install_paths.h"
#include "tests/support/failing_disk.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/zip_writer.h"

namespace Corvella::Scripts {
namespace {

using Fault = LoopbackServer::Fault;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The name of the stored bundle in the data folder. The files of an unfinished transfer begin with
// it too.
constexpr char kBundle[] = "A7_BATHROOM";
// The folder 1 is the version of the bundle, and a7 carries the number of the area.
constexpr char kBundlePath[] = "/hollivar/android/areas/1/a7";
constexpr char kDownload[] = "BATHROOM/Download";
constexpr char kView[] = "BATHROOM/View";
constexpr char kAcceptNewRooms[] = "NewAreaAvailableDownload::SureButtonclicked";
constexpr char kAcceptSuccess[] = "AssetDownloaderUI::OkButtonDownloadSuccessClicked";
constexpr char kAcceptFailure[] = "AssetDownloaderUI::OkButtonDownloadFailedClicked";

// The leading slash belongs to the address. Without it the rest is a path relative to the host
// folder.
std::string Hosted(const std::string& path) {
    return platform::OpenFolders({platform::InstallPaths::Host()})->Read(path.substr(1));
}

std::string Zipped(const Entries& entries) {
    TempFolder scratch;
    WriteZip(scratch / "zip", entries);
    return platform::Files(scratch.Path()).Read("zip");
}

/// The least that counts as an area, with one more member.
Entries AreaWith(const std::string& member, Entries others = {}) {
    // Put in front of the others, so the area's own file is entry 0, which the case of another
    // area relies on.
    others.emplace(others.begin(), "A7_BATHROOM.json",
                   R"({"MyAreaController": {"DecorationTodoIconRoot": "."},
                       "OptionsIconController": {"NewObjectParent": "."}, )" +
                       member + "}");
    return others;
}

class AreaDownloads : public GameTest {
protected:
    /// Opens the map as a player who is about to start on an area. Without a host, the game keeps its own.
    void OpenMap(AREAS area, const std::string& host = "") {
        Launch("");
        if (!host.empty()) {
            // The doubled braces are literal ones for fmt, so the result is a JSON object with one
            // member.
            Resources::OverrideAsset("Settings/ServiceSettings", fmt::format(R"({{"fileHostUrl": "{}"}})", host));
        }
        Instantiate(*Resources::Template("Shared/Services"));
        // Areas count from 1 and each has a fixed block of task ids. Area 1 gives 0 and area 7
        // gives six blocks; adding 1 yields the first task of the area.
        const int firstIndex = (static_cast<int>(area) - 1) * Tasks::kIdsPerArea;
        Record().SimulatePlayerData(static_cast<Tasks::TaskID>(firstIndex + 1), area);
        Record().SetConversationIndex(firstIndex + 1);
        Record().SetIsNewAreaStartStoryNotShown(0);
        Record().SetIsFTUEShown(0);
        Record().SetStars(9000);
        Record().SetLowEndDevice_AvgFPS(60);  // Or measuring it would change the save.
        Prefs().SetInt(Pref::kIsSplashShowing, 0);
        game->LoadScene("2_MAP");
        game->Wait(1);
    }

    void OpenPage(AREAS area, const std::string& host = "") {
        OpenMap(area, host);
        // The offer of a new room may lie over the map. Accepting it opens the page, as the button
        // below it does otherwise.
        Click(CanClick(kAcceptNewRooms) ? kAcceptNewRooms : "HudController::AreaButtonClicked");
        game->Wait(1);
    }

    /// Opens the page as a player who has finished every room that there is.
    void OpenPageAtTheEnd() {
        Launch("");  // For the settings.
        // Announced reads the game's settings, which need a launched game. OpenMap then launches
        // it afresh.
        OpenPage(Announced());
    }

    void Trust(const LoopbackServer& server) {
        // The server is captured by reference and has to outlive the launch. The short stall limit
        // keeps the test of a stalled transfer quick.
        configure = [&server](DriverOptions& options) {
            options.http.extraCaFile = server.CaFile();
            options.http.stallTimeout = std::chrono::milliseconds(1500);
        };
    }

    /// Whether any part of a bundle lies in the data folder.
    bool HasBundleFiles() const {
        // The prefix covers the bundle itself as well as "A7_BATHROOM.download" and its ".part".
        return std::ranges::any_of(folder.Names(), [](const std::string& name) { return name.starts_with(kBundle); });
    }

    static std::string Save() { return Services().files->Read(PlayerProgressData::GetFilePath()); }
    static AREAS Shown() { return MapManager::Instance->CurrentlyShowingAreaID; }

    static AreaPageCardController& Card(AREAS area) {
        // Cards are found by the name of their area, so the map scene must be loaded.
        return *AreaPageManager::Instance->AreaCardRootTransform->Find(NameOf(area))->Get<AreaPageCardController>();
    }

    /// The last area that can be played, and the one after it, which is only announced.
    static AREAS LastOfTheContent() { return static_cast<AREAS>(GameSettings::Load().AreaCount); }
    static AREAS Announced() { return static_cast<AREAS>(GameSettings::Load().AreaCount + 1); }
    static std::string Button(AREAS area, std::string_view button) {
        return fmt::format("{}/{}", NameOf(area), button);
    }

    /// A letter a card: View, Download, or a dash for neither, up to the last card that has a button.
    static std::string Buttons() {
        std::string letters;
        for (int area = 1; area <= static_cast<int>(LastArea()); ++area) {
            const AreaPageCardController& card = Card(static_cast<AREAS>(area));
            // IsActiveSelf looks at the button's own switch, so the answer does not depend on
            // whether the page is open.
            letters += card.ViewButtonObj->IsActiveSelf() ? 'V' : card.DownloadButtonObj->IsActiveSelf() ? 'D' : '-';
        }
        // If there are only dashes, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
        // whole string is erased.
        letters.erase(letters.find_last_not_of('-') + 1);
        return letters;
    }
};

TEST_F(AreaDownloads, CardsOfferWhatThePlayerHasReachedOrIsAboutTo) {
    Launch("");  // For the settings.
    // At the end of the rooms: those in the build, the last one to download, and the one announced.
    const int inTheBuild = GameSettings::Load().AreasInsideTheBuild;
    // With 6 areas in the build and 20 to play, this is 13: cards 1 to 6 have View, 7 to 19 have
    // nothing, 20 has Download and the announced 21 has View.
    const int beforeTheLast = static_cast<int>(LastOfTheContent()) - 1 - inTheBuild;
    const std::string atTheEnd = std::string(inTheBuild, 'V') + std::string(beforeTheLast, '-') + "DV";
    // Downloads are offered for the player's area and the two after it, as far as they are not in
    // the build. BATHROOM, the seventh, gives cards 7 to 9; KIDS_ROOM, the fifth, gives only card
    // 7, since 6 is built in.
    const std::pair<AREAS, std::string> kCases[] = {
        {AREAS::LIVING_ROOM, "V"},           {AREAS::KIDS_ROOM, "VVVVV-D"}, {AREAS::BATHROOM, "VVVVVVDDD"},
        {AREAS::PARTYLOUNGE, "VVVVVV--DDD"}, {Announced(), atTheEnd},
    };
    for (const auto& [area, buttons] : kCases) {
        OpenPage(area);
        EXPECT_EQ(Buttons(), buttons);
        // The announced area has no room to fetch, so at the end the card that matters is the last
        // playable one. It must be clickable at once, without scrolling to it.
        const AREAS wanted = std::min(area, LastOfTheContent());
        EXPECT_TRUE(CanClick(Button(wanted, "View")) || CanClick(Button(wanted, "Download"))) << NameOf(wanted);
        for (const TextState& text : game->Texts()) EXPECT_FALSE(text.overflow) << text.text;
    }
}

TEST_F(AreaDownloads, EachBuiltInCardHasAPictureOfItsOwn) {
    OpenMap(AREAS::LIVING_ROOM);
    // A set drops repeated names, so its size matches the number of cards only if no two share a
    // picture.
    std::set<std::string> pictures;
    for (const Sprite& sprite : AreaPageManager::Instance->AreaCardImages) pictures.insert(sprite.Name());
    EXPECT_EQ(std::ssize(pictures), GameSettings::Load().AreaCardsInTheBuild);
}

TEST_F(AreaDownloads, ARoomFromARealServerIsViewedAndDecorated) {
    LoopbackServer server(LoopbackServer::Https);
    server.Serve(kBundlePath, {Hosted(kBundlePath)});
    Trust(server);
    OpenPage(AREAS::BATHROOM, server.Url());
    // The player has reached the bathroom, but its room is not on the device yet, so the map shows
    // the area before it.
    EXPECT_EQ(Shown(), AREAS::CAFE);

    Click(kDownload);
    Click(kAcceptSuccess);
    // The seventh letter has changed from D to V, and the two cards after it still offer their
    // downloads.
    EXPECT_EQ(Buttons(), "VVVVVVVDD");
    Click(kView);
    // The new area is already current while the change is still under way, so both conditions are
    // needed before the next click.
    WaitFor([] { return Shown() == AREAS::BATHROOM && !AreaLoaderManager::Instance->IsChangingArea(); });

    // The cleaning and its story, and then the first task with a choice.
    for (const char* button : {"HudController::TaskButtonPressed", "TodoTaskCard::CardButtonClicked",
                               "ConversationManager::SkipButtonPressed", "HudController::TaskButtonPressed",
                               "TodoTaskCard::CardButtonClicked", "Option2", "DecorOptionPanel::DecorSelected"}) {
        Click(button);
        game->Wait(1);
    }
    game->Wait(3);
    // Option2 was chosen in a single task, so exactly one task of the area may have the second
    // option stored.
    const auto hasSecondOption = [](int task) { return Record().GetDecorOptionSeletedID_(AREAS::BATHROOM, task) == 2; };
    EXPECT_EQ(std::ranges::count_if(std::views::iota(0, Tasks::kIdsPerArea), hasSecondOption), 1);

    // A new launch has to find the stored bundle and open the map in the bathroom without another
    // download.
    Relaunch("2_MAP");
    EXPECT_EQ(Shown(), AREAS::BATHROOM);
}

TEST_F(AreaDownloads, EveryBadDownloadFailsCleanlyAndTheNextGoodOneWorks) {
    const std::string good = Hosted(kBundlePath);
    std::string flipped = good;
    // Changes one bit in the middle and leaves the length as it was, so a check of the size alone
    // would not notice.
    flipped[good.size() / 2] ^= 1;
    // One pixel wider than allowed but only one high, so the picture breaks the limit on its side
    // while staying small.
    const std::string hugePicture = platform::EncodePng(platform::Bitmap::Blank({platform::kMaxPictureSide + 1, 1}));
    // The first cases break the transfer or send something other than a bundle. The later ones are
    // proper archives with content that an area may not have: 40 << 20 is 40 MiB of zeros, and
    // "another area" holds a valid area under the wrong file name.
    const std::pair<const char*, LoopbackServer::Reply> kCases[] = {
        {"cut", {good, 200, Fault::CutsHalfway}},
        {"stalled", {good, 200, Fault::StallsHalfway}},
        {"not found", {good, 404}},
        {"empty", {""}},
        {"no zip", {"<html>Sign in to use this network</html>"}},
        {"one bit wrong", {flipped}},
        {"bomb", {Zipped(AreaWith(R"("name": "Area")", {{"zeros", std::string(40 << 20, '\0')}}))}},
        {"another area", {Zipped({{"A8_LUXURYROOM.json", AreaWith(R"("name": "Area")")[0].second}})}},
        {"no area", {Zipped({{"A7_BATHROOM.json", "{}"}})}},
        {"foreign component", {Zipped(AreaWith(R"("Button": {"onClick": "Popup::QuitGame"})"))}},
        {"the game's templates", {Zipped(AreaWith(R"("extends": "Shared/Services")"))}},
        {"huge picture",
         {Zipped(AreaWith(R"("SpriteRenderer": {"sprite": "wide"})",
                          {{"Pictures/index.json", R"({"wide": {"size": 1}})"}, {"Pictures/wide.png", hugePicture}}))}},
    };
    LoopbackServer server(LoopbackServer::Https);
    Trust(server);
    OpenPage(AREAS::BATHROOM, server.Url());
    // Taken once the page is open, so any later difference comes from a failed download.
    const std::string save = Save();

    for (const auto& [fault, reply] : kCases) {
        SCOPED_TRACE(fault);
        // The same page and server serve all the cases, so each failure must also leave the
        // Download button usable for the next.
        server.Serve(kBundlePath, reply);
        Click(kDownload);
        WaitFor([this] { return CanClick(kAcceptFailure); }, 120);
        Click(kAcceptFailure);
        EXPECT_FALSE(HasBundleFiles());
        // EXPECT_EQ would print both saves in full on a difference.
        EXPECT_TRUE(Save() == save);
    }

    // This also shows that the hostile templates were refused for their additions alone.
    server.Serve(kBundlePath, {Zipped(AreaWith(R"("name": "Area")"))});
    Click(kDownload);
    Click(kAcceptSuccess);
    EXPECT_TRUE(folder.Names().contains(kBundle));
}

TEST_F(AreaDownloads, ADownloadThatTheDiskDoesNotTakeFailsAndSaysSo) {
    // A folder in the way of the transfer's file, and of the bundle's.
    const std::pair<std::string, std::string> kBlocked[]{{"A7_BATHROOM.download.part", "Cannot open"},
                                                         {"A7_BATHROOM/in the way", "Cannot rename"}};
    OpenPage(AREAS::BATHROOM);
    // The first folder takes the name of the transfer's file, so that cannot be opened. The second
    // makes a folder with something in it under the bundle's name, so the finished file cannot be
    // renamed to it.
    for (const auto& [blocked, failure] : kBlocked) {
        SCOPED_TRACE(blocked);
        std::filesystem::create_directories(folder / blocked);
        Click(kDownload);
        Click(kAcceptFailure);
        ExpectError("The area A7_BATHROOM was not stored, since the disk failed: " + failure);
        // Removes the topmost folder of the blocked path; without a slash, find gives npos and
        // substr keeps the whole name. This comes before the check below, which would otherwise
        // count the folder as a bundle file.
        std::filesystem::remove_all(folder / blocked.substr(0, blocked.find('/')));
        EXPECT_FALSE(HasBundleFiles());
    }
    // With the obstacles gone, the same page must be able to finish the download.
    Click(kDownload);
    Click(kAcceptSuccess);
}

TEST_F(AreaDownloads, AnUntrustedServerIsRefused) {
    // Trust is not called, so the game does not know the authority behind the server's
    // certificate. The bundle is a good one, which leaves the connection as the reason to fail.
    LoopbackServer server(LoopbackServer::Https);
    server.Serve(kBundlePath, {Hosted(kBundlePath)});
    OpenPage(AREAS::BATHROOM, server.Url());
    Click(kDownload);
    Click(kAcceptFailure);
    EXPECT_FALSE(HasBundleFiles());
}

TEST_F(AreaDownloads, PausingOrLeavingEndsATransfer) {
    OpenPage(AREAS::BATHROOM);
    const auto downloadHalf = [this] {
        Click(kDownload);
        // Waits for the displayed progress, so the interruption comes while the transfer is really
        // under way.
        WaitFor([this] { return Shows("50 %"); });
    };

    downloadHalf();
    // The pause ends the transfer for good: after resuming, the player is told of a failure and
    // nothing is left on the disk.
    game->SetPaused(true);
    game->Wait(0.1);
    game->SetPaused(false);
    Click(kAcceptFailure);
    EXPECT_FALSE(HasBundleFiles());

    downloadHalf();
    game->LoadScene("2_MAP");
    // Checked with no wait in between, so leaving the map must have stopped the request by the
    // time the scene has loaded.
    EXPECT_FALSE(Services().http->Busy());
    EXPECT_FALSE(HasBundleFiles());
}

TEST_F(AreaDownloads, TheNextStartClearsWhatACrashLeft) {
    OpenMap(AREAS::BATHROOM);
    // The state of a game that died while fetching area 7: the mark is set and both files of the
    // transfer are there. The next start must remove the files and put the mark back to -1.
    Prefs().SetInt("SERVER_DOWNLOADIN_WAS_IN_PROGRESS", 7);
    for (const char* leftover : {"A7_BATHROOM.download", "A7_BATHROOM.download.part"}) {
        Services().files->Write(leftover, "half");
    }
    Relaunch("2_MAP");
    game->Wait(0.1);
    EXPECT_FALSE(HasBundleFiles());
    EXPECT_EQ(Prefs().GetInt("SERVER_DOWNLOADIN_WAS_IN_PROGRESS"), -1);
}

TEST_F(AreaDownloads, ABundleDamagedOnTheDeviceIsOfferedAgain) {
    // The first 5000 bytes of a good bundle, stored under its final name before the game starts.
    // The game must delete it and fall back to the area before.
    platform::Files(folder.Path()).Write(kBundle, Hosted(kBundlePath).substr(0, 5000));
    OpenMap(AREAS::BATHROOM);
    EXPECT_EQ(Shown(), AREAS::CAFE);
    EXPECT_FALSE(HasBundleFiles());

    // An empty address, like none, has the game's own host give the area.
    Resources::OverrideAsset("Settings/ServiceSettings", R"({"fileHostUrl": ""})");
    Click(kAcceptNewRooms);
    Click(kDownload);
    // Closing the progress panel only hides it. The download goes on and still reports its
    // success.
    Click("AssetDownloaderUI::CloseButtonDownloadProgressClicked");
    Click(kAcceptSuccess);
    Click(kView);
    WaitFor([] { return Shown() == AREAS::BATHROOM; });
}

TEST_F(AreaDownloads, AFileThatTheDiskDoesNotGiveIsNotTakenForDamageAndIsKept) {
    constexpr char kCard[] = "CARD_PARTYLOUNGE";
    constexpr int kAlways = FailingDisk::kAlways;
    struct Case {
        // How many reads of each file fail before one succeeds.
        int bundleFailures, cardFailures;
    };
    // A read that fails twice is tried until it succeeds; one that goes on failing stops the game for the bundle,
    // while a card is only done without.
    for (const auto [bundleFailures, cardFailures] : {Case{2, kAlways}, Case{kAlways, 0}}) {
        SCOPED_TRACE(bundleFailures);
        platform::Files files(folder.Path());
        files.Write(kBundle, Hosted(kBundlePath));
        files.Write(kCard, platform::EncodePng(platform::Bitmap::Blank({4, 4})));
        // The map is opened first with a working disk. The failures are set afterwards, so they
        // strike when the scene is loaded again.
        FailingDisk& disk = OnFailingDisk([this] { OpenMap(AREAS::BATHROOM); });
        disk.Break(FailingDisk::Operation::Read, kBundle, bundleFailures);
        disk.Break(FailingDisk::Operation::Read, kCard, cardFailures);
        game->LoadScene("2_MAP");
        game->Wait(1);

        if (bundleFailures == kAlways) {
            // Three attempts are made in all, so the two failures of the other case are the most
            // that a start can survive.
            EXPECT_EQ(disk.Attempts(FailingDisk::Operation::Read, kBundle), 3);
            EXPECT_THAT(game->StopReason(), testing::HasSubstr(folder / kBundle));
            ExpectError("The downloaded area A7_BATHROOM cannot be read from the disk");
        } else {
            EXPECT_EQ(Shown(), AREAS::BATHROOM);
            AreaPageManager::Instance->ShowAreaPage(AREAS::PARTYLOUNGE, false);
            // The card stays without a picture, and the game goes on.
            EXPECT_FALSE(Card(AREAS::PARTYLOUNGE).RoomImageObj->sprite);
            EXPECT_EQ(game->StopReason(), "");
        }
        // A failed read says nothing about the content, so deleting the files here would throw
        // away good downloads.
        EXPECT_TRUE(folder.Names().contains(kBundle));
        EXPECT_TRUE(folder.Names().contains(kCard));
    }
}

TEST_F(AreaDownloads, ABlockedRegionDownloadsNothing) {
    OpenPage(AREAS::BATHROOM);
    // Set while the page is already open, so its Download buttons are still there and the click
    // itself has to be refused.
    Prefs().SetInt(Pref::kInvalidCountry, 1);
    Click(kDownload);
    WaitFor([this] { return CanClick(kAcceptFailure); }, 1);
    Click(kAcceptFailure);

    // The cards are worked out again when the page opens. After that no download is offered, and
    // only the six built-in rooms remain.
    Click("AreaPageManager::CloseAreaPage");
    Click("HudController::AreaButtonClicked");
    game->Wait(1);
    EXPECT_EQ(Buttons(), "VVVVVV");
}

TEST_F(AreaDownloads, AnEligibleStartFetchesOneWholeCard) {
    const std::string path = "/hollivar/android/areacards/9.jpg";
    // A real picture of a different card, served under the address of card 9, since only a whole
    // picture matters here.
    const std::string card = Hosted("/hollivar/android/areacards/15.jpg");
    LoopbackServer server;
    OpenMap(AREAS::KIDS_ROOM, server.Url());
    Prefs().SetInt(Pref::kIsEligibleForAreaCardDownload, 1);
    const auto cardsAfterStart = [&](const std::string& body) {
        server.Serve(path, {body});
        game->LoadScene("2_MAP");
        // Gives the request time to begin; otherwise Busy could be false before it has started.
        // The wait after it leaves time to store the file.
        game->Wait(0.1);
        WaitFor([] { return !Services().http->Busy(); });
        game->Wait(0.1);
        return std::ranges::count_if(folder.Names(), [](const auto& name) { return name.starts_with("CARD_"); });
    };

    // Half a picture is not stored, and the player stays eligible, so the next start tries again
    // and succeeds. Only then is the mark cleared.
    EXPECT_EQ(cardsAfterStart(card.substr(0, card.size() / 2)), 0);
    EXPECT_EQ(cardsAfterStart(card), 1);
    EXPECT_EQ(Prefs().GetInt(Pref::kIsEligibleForAreaCardDownload), 0);
    AreaPageManager::Instance->ShowAreaPage(AREAS::PARTYLOUNGE, false);
    EXPECT_TRUE(Card(AREAS::PARTYLOUNGE).RoomImageObj->sprite);
    // One start fetches one card, so the next area still has no picture.
    EXPECT_FALSE(Card(AREAS::PRIVATEPOOL).RoomImageObj->sprite);
}

TEST_F(AreaDownloads, TheAreaBeyondTheContentOffersOneMail) {
    OpenPageAtTheEnd();
    AreaPageManager::Instance->ShowAreaPage(Announced(), true);
    Click(Button(Announced(), "View"));
    Click("ComingSoon::SureButtonclicked");
    // The second click on the same button brings thanks instead of the offer, so a single address
    // is opened in all.
    Click(Button(Announced(), "View"));
    Click("Thanks/Ok");
    EXPECT_EQ(game->urls.opened.size(), 1u);
    EXPECT_EQ(Prefs().GetInt(Pref::kComingSoonShown), 1);
}

TEST_F(AreaDownloads, TheBackKeyClosesOneThingAtATimeFromTheFront) {
    const auto back = [this] {
        game->Wait(1.1);
        game->PressKey(platform::Key::Back);
    };
    OpenPageAtTheEnd();
    const AreaPageManager& page = *AreaPageManager::Instance;
    Click(Button(LastOfTheContent(), "Download"));
    // The download must be complete, so that the back key meets the panel with the result and not
    // the one with the progress.
    WaitFor([this] { return CanClick(kAcceptSuccess); });
    back();
    EXPECT_FALSE(page.AssetDownloaderUiRef->IsShowing());

    Click(Button(Announced(), "View"));
    back();
    // The popup lies over the page, so this press closes the popup and leaves the page open.
    EXPECT_FALSE(PopupManager::Instance->IsAnyPopupOpen());
    EXPECT_TRUE(page.IsShowing());

    back();
    EXPECT_FALSE(page.IsShowing());
    EXPECT_FALSE(PopupManager::Instance->IsAnyPopupOpen());

    // Nothing is left to close, so the key now asks whether to quit.
    back();
    EXPECT_TRUE(PopupManager::Instance->gamequit->IsActive());
}

TEST_F(AreaDownloads, EveryHostedBundleIsValid) {
    Launch("");
    const GameSettings& settings = GameSettings::Load();
    EXPECT_GE(settings.EndBundleID, settings.AreaCount) << "the last areas would never be offered for download";
    for (int area = settings.StartBundleID; area <= settings.AreaCount; ++area) {
        // Reads the host folder directly, without a server. Area 7 in version 1 gives the same
        // path as kBundlePath.
        const std::string path = fmt::format("{}/hollivar/android/areas/{}/a{}", platform::InstallPaths::Host(),
                                             AssetBundleController::GetAssetBundleVersion(area), area);
        // Constructing the bundle is the check, since it throws on bad content. It is given the
        // name that belongs to the area, so a bundle under the wrong number fails too.
        EXPECT_NO_THROW(AreaBundle(Services().files->Read(path), AssetBundleController::GetAssetBundleName(area)))
            << path;
    }
}

}  // namespace
}  // namespace Corvella::Scripts
