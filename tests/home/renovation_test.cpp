#include <map>

#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/save_file.h"
#include "economy/counters/gui_counter.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "engine/data/resources.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/scene/scenes.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/area_page_manager.h"
#include "home/areas/my_area_controller.h"
#include "home/decoration/decor_option_panel.h"
#include "home/decoration/decoration_manager.h"
#include "home/icons/task_icon_ui_manager.h"
#include "home/icons/task_icons_manager.h"
#include "home/map/ftue_button_controller.h"
#include "home/map/map_manager.h"
#include "home/story/conversation_manager.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_task_card.h"
#include "home/tasks/todo_tasks_ui_controller.h"
#include "level/data/level.h"
#include "level/level_manager.h"
#include "tests/home/home_test.h"
#include "tests/support/failing_disk.h"
#include "tools/driver/level_state.h"
#include "tools/player/reference_player.h"

namespace Corvella::Scripts {
namespace {

using enum Tasks::TaskID;
using Renovation = HomeTest;

constexpr char kConfirm[] = "DecorOptionPanel::DecorSelected";
// Passed as the number of finished tasks it covers indexes 0 to 15, and as an index it points at
// the plant's own mark.
constexpr int kAllButThePlant = 16;

// A plain function, so it can be handed to WaitFor and WaitUntil as it stands.
bool IsGiftWaiting() { return RewardGiftBoxManager::Instance->isGiftBoxTouchToAccept; }

TEST_F(Renovation, NewPlayerMeetsTheDesignersAndDoesTheFirstTwoTasks) {
    MeetTheDesignersAndDoTheFirstTwoTasks();
    EXPECT_EQ(Saved().Stars, 0);
    // One mark per task: the cleaning is stored as 1, the wall as the chosen option 2, and the
    // third task is still open at 0.
    EXPECT_EQ(Saved().DecorOptionSelectedList[0].DecorOptionStatus.substr(0, 3), "120");
    EXPECT_EQ(Todo(), (std::vector{A1_LIVING_FLOOR_TILES, A1_LIVING_CEILING, A1_LIVING_WINDOWS}));
    EXPECT_EQ(Saved().isPlayButtonTutorialShown, 1);
}

/// A first level that a player can win with no move over: two red pairs on the bottom row, which no fall moves, and
/// refills that bring no red. Its one move goes on the group that the tutorial points at.
constexpr char kLevelWonOnTheLastMove[] = R"({"moves": 1, "weights": [0, 1, 1, 1, 0, 0],
    "targets": [{"kind": "Colors", "count": [4]}],
    "rows": ["gggby",
             "ybyyb",
             "bybgy",
             "rrgrr"]})";
// Matches the first entry of the weights, whose 0 keeps refills from bringing this colour.
constexpr int kRed = 0;

/// Where to tap so that the winning move is the last: another colour while there are more moves than red pairs.
Vec2 MoveThatSavesTheRedsForTheLast() {
    const LevelState level = LevelState::Read().value();
    const auto isRed = [](const PieceState& piece) { return piece.color == kRed; };
    // Four red pieces make two pairs, so with six moves left another colour is played, and from
    // two moves down it is time for red.
    const bool isTimeForRed = level.moves <= std::ranges::count_if(level.pieces, isRed) / 2;
    std::vector<PieceState> moves;
    for (const PieceState& piece : level.pieces) {
        // Keeps ordinary pieces that can be tapped now and lie on the wanted side of the red line.
        // Bonuses are left out, since firing one could clear red pieces.
        if (piece.IsMove() && !piece.bonus && isRed(piece) == isTimeForRed) moves.push_back(piece);
    }
    if (moves.empty()) throw std::runtime_error(fmt::format("no move {} red", isTimeForRed ? "in" : "outside"));
    // The smallest group makes no bonus, whose firing could break a pair.
    return std::ranges::min(moves, {}, &PieceState::group).point;
}

TEST_F(Renovation, TheFirstHintAfterTheLeanestFirstWinLandsOnATaskThatItPaysFor) {
    MeetTheDesignersAndDoTheFirstTwoTasks();
    // The override must be in place before the level is started, as it replaces the asset the
    // level is read from.
    Resources::OverrideAsset(Level::Path(1), kLevelWonOnTheLastMove);
    Click("HudController::LevelButtonPressed");
    Click("PlayMenu::StartLevel");
    WaitFor([] { return LevelManager::Instance != nullptr; });
    // Handles whatever is in front of the player, one thing a pass: a hint to dismiss, the
    // tutorial's finger, the offer of more moves, and only then a free move. The limit is 120
    // seconds of the game's own time, and passing it fails with a description of the screen.
    for (const double end = game->Elapsed() + 120; !LevelManager::Instance->IsDecided();) {
        ASSERT_LT(game->Elapsed(), end) << game->DescribeScreen();
        if (CanClick("GotIt")) {
            Click("GotIt");
        } else if (const Ref<Object> finger = Scenes::Find("Ripple")) {
            game->Tap(Driver::PointOf(*finger));
            // The ripple has to vanish before the next pass, or the same hint would be tapped
            // twice.
            game->WaitUntil([] { return !Scenes::Find("Ripple"); }, 3);
        } else if (CanClick("OutOfMoves::BuyContinue")) {
            Click("OutOfMoves::BuyContinue");
        } else if (ReferencePlayer::IsMyTurn()) {
            game->Tap(MoveThatSavesTheRedsForTheLast());
        }
        game->Wait(0.1);
    }
    // No move may be left over, since the test is about the win that pays least.
    EXPECT_EQ(LevelManager::Instance->moves->GetValue(), 0);
    Click("MenuComplete::ContinueButtonPressed");
    WaitFor([] { return MapManager::Instance && TodoTasksUiController::Instance->isTodoPanelShowing(); });
    // The 200 coins less 90 for the continue, plus 5 from the win, leave 115.
    EXPECT_EQ(Saved().Coins, 200 - 90 + 5) << "one offer of more moves was bought";
    EXPECT_EQ(Record().Stars(), 500 + 500) << "the banner's ten coins and the win, with nothing left from the walls";

    const auto hints = Scenes::FindComponents<FtueButtonController>();
    ASSERT_EQ(hints.size(), 1u);
    // The hint button sits inside a card, so its parent tells which task the player is being sent
    // to.
    const TaskID hinted = hints.front()->object().GetInParents<TodoTaskCard>()->CardTaskID;
    EXPECT_LE(Price(hinted), Record().Stars()) << NameOf(hinted);
    Click("TodoTaskCard::CardButtonClicked");
    // Waits for either outcome, so a hint on a task that is too dear fails at the next check with
    // its name and not by running out of time.
    WaitFor([this] { return PopupManager::Instance->morestars->IsActive() || CanClick(kConfirm); });
    EXPECT_FALSE(PopupManager::Instance->morestars->IsActive()) << NameOf(hinted);
    EXPECT_TRUE(DecorationManager::Instance->IsDecorating(hinted));
}

TEST_F(Renovation, FinishingTheLivingRoomCostsItsPricesAndLeadsToTheKitchen) {
    PlayerData record = Designer({A1_LIVING_WALL});
    record.Stars = 20000;
    Enter(record);
    std::map<TaskID, int> choices;
    int spent = 0;
    // Runs until the record moves to the next area, which happens when the last task is done. The
    // turn number varies the way of paying, the option and the handling of the story.
    for (int turn = 0; Record().CurrentAreaID() == AREAS::LIVING_ROOM; ++turn) {
        const TaskID task = Todo().front();
        // Turns 1, 5, 9 and 13 pay by card and the rest drag the icon.
        turn % 4 == 1 ? PayByCard(task) : DragIcon(task);
        WaitFor([this] { return IsGiftWaiting() || CanClick(kConfirm); });
        // A progress gift can come up before the options do, and it has to be accepted before a
        // choice can be made.
        if (IsGiftWaiting()) game->Tap({640, 360});
        // Cycles through the options: turn 0 takes 1, turn 1 takes 2, turn 2 takes 3 and turn 3
        // takes 1 again.
        Choose(choices[task] = turn % 3 + 1);
        spent += Price(task);
        WaitForCompletion();
        turn % 2 == 0 ? TapThroughStory() : SkipStory();
    }
    // Counts the living room's tasks without the cleaning. The map is keyed by task, so one that
    // came up twice would not raise the number.
    EXPECT_EQ(choices.size(), 16u);

    WaitFor(IsGiftWaiting);
    game->Tap({640, 360});
    WaitFor([] { return PopupManager::Instance->RateUs->IsActive(); });
    game->Wait(4);
    game->PressKey(platform::Key::Back);
    WaitFor([] { return AreaPageManager::Instance->AreaPageArtObj->IsActive(); });
    EXPECT_FALSE(MapManager::Instance->isMapInputRestricted);

    EnterAgain();
    // Index 50 is the conversation that the save moves to together with the kitchen.
    WaitFor([] { return ConversationManager::Instance->CurrentConversationIndex == 50; });
    EXPECT_EQ(MapManager::Instance->CurrentlyShowingAreaID, AREAS::KITCHEN);
    EXPECT_EQ(Todo(), std::vector{A2_KITCHEN_CLEAN_AREA});
    // The prices must be the only change to the stars over the whole room.
    EXPECT_EQ(Record().Stars(), record.Stars - spent);
    for (const auto& [task, option] : choices) EXPECT_EQ(Choice(task), option) << NameOf(task);
}

TEST_F(Renovation, ShortOfStarsNeitherRoadStartsATask) {
    PlayerData record = Designer({A1_LIVING_WALL});
    // One star short of 300, so that both the drag and the card run into the price of the wall.
    record.Stars = 299;
    Enter(record);
    DragIcon(A1_LIVING_WALL);
    EXPECT_TRUE(Shows("More stars needed"));
    // The popup from the drag must be gone before the card is tried, or the second check would see
    // the first popup.
    game->PressKey(platform::Key::Back);
    EXPECT_FALSE(PopupManager::Instance->IsAnyPopupOpen());
    PayByCard(A1_LIVING_WALL);
    EXPECT_TRUE(PopupManager::Instance->morestars->IsActive());
    EXPECT_FALSE(DecorationManager::Instance->IsDecorating());
}

TEST_F(Renovation, CancellingCostsNothingAndLeavesTheTaskOpen) {
    Enter(Designer({A1_LIVING_BIG_SOFA}));
    PayByCard(A1_LIVING_BIG_SOFA);
    Click("Cancel");
    game->Wait(3);
    EXPECT_EQ(Record().Stars(), 5000);
    // The sofa previewed during the choice must be hidden again after the cancel.
    EXPECT_FALSE(Scenes::Find("BIG_SOFA")->Child(0)->IsActive());
    // Starting the same task again and confirming it shows that it is still open.
    DragIcon(A1_LIVING_BIG_SOFA);
    Choose(1);
}

TEST_F(Renovation, TheTodoPanelClosesWhileTheStarsFlyAndTheTaskStillStartsOnce) {
    for (const bool byBackKey : {false, true}) {
        Enter(Designer({A1_LIVING_WALL}));
        PayByCard(A1_LIVING_WALL);
        // Closes the panel right after the card is tapped, while the payment is still on its way.
        byBackKey ? game->PressKey(platform::Key::Back) : Click("TodoTasksUiController::CloseButtonClicked");
        EXPECT_FALSE(TodoTasksUiController::Instance->isTodoPanelShowing());
        // The options must come up even though the panel that started the task is gone.
        Choose(2);
        WaitForCompletion();
        SkipStory();
        EXPECT_EQ(Choice(A1_LIVING_WALL), 2);
        // Exactly one price is missing, so the task was not started a second time.
        EXPECT_EQ(Saved().Stars, 5000 - Price(A1_LIVING_WALL));
        // The wall leaves the list and its three successors, the floor tiles, ceiling and windows,
        // enter it.
        EXPECT_EQ(Todo().size(), 3u);
    }
}

TEST_F(Renovation, StarsThatLandAfterThePlayerTurnedToTheAreaPageStartNothing) {
    Enter(Designer({A1_LIVING_WALL}));
    PayByCard(A1_LIVING_WALL);
    Click("TodoTasksUiController::CloseButtonClicked");
    Click("HudController::AreaButtonClicked");
    // Long enough for the stars to land while the area page covers the room.
    game->Wait(5);
    EXPECT_FALSE(DecorationManager::Instance->IsDecorating());
    game->PressKey(platform::Key::Back);
    DragIcon(A1_LIVING_WALL);
    Choose(1);
    WaitForCompletion();
    // The total shows one price for two attempts, so the abandoned payment took nothing.
    EXPECT_EQ(Saved().Stars, 5000 - Price(A1_LIVING_WALL));
}

TEST_F(Renovation, ADropAfterThePanelWasClosedStartsNothing) {
    Enter(Designer({A1_LIVING_WALL}));
    HoldIconOverTarget(A1_LIVING_WALL);
    // Back closes the icon's panel while the finger is still holding the icon over its target, so
    // the release is a drop without a panel.
    game->PressKey(platform::Key::Back);
    game->Release();
    EXPECT_FALSE(DecorationManager::Instance->IsDecorating());
    DragIcon(A1_LIVING_WALL);
    Choose(1);
}

TEST_F(Renovation, TheBackKeyOnAnotherProgramsScreenDoesNotReachTheMap) {
    Enter(Designer({A1_LIVING_WALL}));
    Click("HudController::TaskButtonPressed");
    game->host().standIns().shareSheet.Share({});
    // The sheet must be up before Back is pressed, otherwise the key would go to the map.
    WaitFor([] { return Application::Interruption(); });
    game->PressKey(platform::Key::Back);
    game->Wait(0.5);
    EXPECT_FALSE(Application::Interruption());
    EXPECT_TRUE(TodoTasksUiController::Instance->isTodoPanelShowing());
}

TEST_F(Renovation, NothingChangesOrRepeatsAConfirmedChoice) {
    Enter(Designer({A1_LIVING_WALL}));
    DragIcon(A1_LIVING_WALL);
    Choose(3);
    // Calls the panel directly, so a late confirmation and a late change of option arrive whether
    // or not their buttons can still be touched.
    DecorOptionPanel::Instance->DecorSelected();
    DecorOptionPanel::Instance->DecorOptionChecked(1);
    game->Tap({640, 200});
    game->PressKey(platform::Key::Back);
    game->Wait(5);
    EXPECT_EQ(Choice(A1_LIVING_WALL), 3);
    EXPECT_EQ(Record().Stars(), 5000 - Price(A1_LIVING_WALL));
    EXPECT_EQ(Todo().size(), 3u);
}

TEST_F(Renovation, NoOtherDecorationStartsDuringACleaning) {
    Enter(Designer({A1_LIVING_CLEAN_AREA, A1_LIVING_PLANT}, 0));
    PayByCard(A1_LIVING_CLEAN_AREA);
    game->PressKey(platform::Key::Back);
    EXPECT_FALSE(TodoTasksUiController::Instance->isTodoPanelShowing());
    // The sweeping sound marks that the cleaning is truly under way before the other task is
    // tried.
    WaitFor([this] { return TimesPlayed("BroomClean") == 1; });
    game->Tap(AnchorOf(A1_LIVING_PLANT));
    EXPECT_FALSE(TaskIconsManager::Instance->IsAnyTaskPanelOpen());
    WaitForCompletion();
    // A cleaning offers no options and is stored as 1 without a choice.
    EXPECT_EQ(Choice(A1_LIVING_CLEAN_AREA), 1);
}

TEST_F(Renovation, LongPressChangesWhatIsUnderTheFingerForFree) {
    Enter(Designer({A1_LIVING_PLANT}, kAllButThePlant));
    // A short tap on a finished piece must not open its options; only the long press below does.
    game->Tap(AnchorOf(A1_LIVING_BIG_SOFA));
    game->Wait(1);
    EXPECT_FALSE(CanClick(kConfirm));
    for (const TaskID task : {A1_LIVING_BIG_SOFA, A1_LIVING_BOOK_SHELF, A1_LIVING_WALL_DECORATIVE}) {
        LongPress(AnchorOf(task));
        Choose(2);
        WaitForCompletion();
        game->Wait(0.5);
        EXPECT_EQ(Choice(task), 2) << NameOf(task);
    }
    // Three finished pieces were changed, yet the stars are untouched and the open task is still
    // the plant.
    EXPECT_EQ(Record().Stars(), 5000);
    EXPECT_EQ(Todo(), std::vector{A1_LIVING_PLANT});
}

TEST_F(Renovation, CardOverAnotherAreaOpensTheAreaPage) {
    // All 17 living room tasks are done, so the kitchen is the current area and the living room
    // can be shown as another one.
    PlayerData record = Designer({A2_KITCHEN_CLEAN_AREA}, 17);
    record.CurrentAreaID = AREAS::KITCHEN;
    Enter(record);
    AreaLoaderManager::Instance->ShowAnotherArea(AREAS::LIVING_ROOM);
    game->Wait(1);
    EXPECT_FALSE(CanClick("TaskIconUiManager::TaskIconClicked"));
    PayByCard(A2_KITCHEN_CLEAN_AREA);
    game->Wait(8);
    EXPECT_TRUE(AreaPageManager::Instance->AreaPageArtObj->IsActive());
    // The card of a task in an area that is not on show leads to the area page, and no stars are
    // taken for it.
    EXPECT_EQ(Record().Stars(), 5000);
}

TEST_F(Renovation, EverySaveOfTheLastTaskHoldsAllOfItOrNone) {
    // A disk that keeps a decoded copy of the save after each rename onto its name, which is the
    // moment a new save takes effect.
    struct Witness : FailingDisk {
        void Rename(const std::string& from, const std::string& to) override {
            // The rename comes first, so the read that follows sees the new contents.
            FailingDisk::Rename(from, to);
            if (to.ends_with(kSaveFileName)) saves->push_back(DecodeRecord(Read(to)));
        }
        // Shared with the test, because the driver owns the disk itself.
        std::shared_ptr<std::vector<PlayerData>> saves;
    };
    const auto saves = std::make_shared<std::vector<PlayerData>>();
    // Must be set before Enter, whose launch uses these options.
    configure = [saves](DriverOptions& options) {
        auto disk = std::make_unique<Witness>();
        disk->saves = saves;
        options.disk = std::move(disk);
    };
    Enter(Designer({A1_LIVING_PLANT}, kAllButThePlant));
    DragIcon(A1_LIVING_PLANT);
    Choose(2);
    WaitForCompletion();

    ASSERT_EQ(saves->back().CurrentAreaID, AREAS::KITCHEN);
    // The mark at index 16 decides what the rest must look like. While it is '0' there are 5000
    // stars, the plant on the list and conversation 2; afterwards the price is gone, the kitchen's
    // cleaning is listed and the conversation is 50. A mixture would mean a save made halfway
    // through the change.
    for (const PlayerData& save : *saves) {
        const bool done = save.DecorOptionSelectedList[0].DecorOptionStatus[kAllButThePlant] != '0';
        EXPECT_EQ(save.Stars, done ? 5000 - Price(A1_LIVING_PLANT) : 5000);
        EXPECT_EQ(save.TodoList, std::vector<TodoDataModel>{{done ? A2_KITCHEN_CLEAN_AREA : A1_LIVING_PLANT}});
        EXPECT_EQ(save.ConversationIndex, done ? 50 : 2);
    }
}

TEST_F(Renovation, AreaGiftIsPaidOnceWheneverTheGameIsClosed) {
    // Quits at three moments: during the story, shortly after it, and after waiting long enough
    // for the gift to appear and be tapped.
    for (const double secondsAfterStory : {-1.0, 3.0, 40.0}) {
        const PlayerData record = Designer({A1_LIVING_PLANT}, kAllButThePlant);
        Enter(record);
        DragIcon(A1_LIVING_PLANT);
        Choose(1);
        WaitForCompletion();
        if (secondsAfterStory > 0) SkipStory();
        if (game->WaitUntil(IsGiftWaiting, secondsAfterStory)) game->Tap({640, 360});
        game->Wait(3);
        game->Quit();
        // The same 75 coins and two hammers are due in all three cases, whether or not the gift
        // was opened on screen.
        EXPECT_EQ(Saved().Coins, record.Coins + 75) << secondsAfterStory;
        EXPECT_EQ(Saved().B_Hammer, record.B_Hammer + 2) << secondsAfterStory;
    }
}

TEST_F(Renovation, AFinishedRoomsGiftIsGivenOnceWhateverTheDiskDoes) {
    ForEveryMishap([this] { Enter(Designer({A1_LIVING_PLANT}, kAllButThePlant)); },
                   [this] {
                       DragIcon(A1_LIVING_PLANT);
                       Choose(1);
                       WaitForCompletion();
                       SkipStory();
                       WaitFor(IsGiftWaiting);
                       game->Tap({640, 360});
                       game->Wait(3);
                   },
                   [] { return Record().CurrentAreaID() == AREAS::KITCHEN; });
}

TEST_F(Renovation, AFinishedRoomIsShownOffWithoutABannerBeforeItsGift) {
    Enter(Designer({A1_LIVING_PLANT}, kAllButThePlant));
    DragIcon(A1_LIVING_PLANT);
    Choose(1);
    WaitForCompletion();
    SkipStory();
    bool isBannerShown = false;
    WaitFor([&isBannerShown] {
        // Collects over all polls, so a banner that comes and goes before the gift is still
        // noticed.
        isBannerShown |= MapManager::Instance->AreaCompletedObj->IsActive();
        return IsGiftWaiting();
    });
    EXPECT_FALSE(isBannerShown);
    EXPECT_EQ(TimesPlayed("Clapping"), 1);
}

TEST_F(Renovation, ProgressPastHalfWayBringsAGift) {
    PlayerData record = Designer({A1_LIVING_PLANT, A1_LIVING_CEILING});
    // The progress is set in the record, so a single task is enough to bring the gift.
    record.TotalStarsCompletedInArea = 7500;
    Enter(record);
    DragIcon(A1_LIVING_CEILING);
    Choose(1);
    WaitForCompletion();
    SkipStory();
    Click("HudController::TaskButtonPressed");
    WaitFor(IsGiftWaiting);
    EXPECT_EQ(Saved().TotalBoxesCollectedInArea, 1);
}

TEST_F(Renovation, EveryTaskPanelStaysOnScreenAtEveryShape) {
    std::vector<TaskID> tasks;
    for (int id = 1; id <= 17; ++id) tasks.push_back(static_cast<TaskID>(id));
    for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{1680, 720}}) {
        // Captures the size by value, since the function is kept in the fixture and used by the
        // launch inside Enter.
        configure = [size](DriverOptions& options) { options.screenSize = size; };
        Enter(Designer(tasks, 0));
        // The small margin absorbs rounding for panels that lie exactly on the edge.
        const Rect view = Camera::MainView().Grown(Vec2(0.001f));
        for (const Ref<TaskIconUiManager>& icon : Scenes::FindComponents<TaskIconUiManager>()) {
            icon->TaskIconClicked();
            // The union equals the view only if the panel lies wholly inside it.
            EXPECT_EQ(view.Union(icon->TaskDetailPanelObj->WorldRect()), view) << NameOf(icon->MyTaskID);
            EXPECT_TRUE(view.Contains(icon->object().Position())) << NameOf(icon->MyTaskID);
            // Closed again so that the next panel is measured on its own.
            icon->CloseTaskIconPanel();
        }
    }
}

TEST_F(Renovation, EveryTaskOfABuiltInAreaHasItsAnchorAndOptions) {
    Enter(Designer({A1_LIVING_WALL}));
    AreaLoaderManager& loader = *AreaLoaderManager::Instance;
    for (const TaskDataModel& row : TaskList::Instance->TaskDataObj) {
        // Relies on the rows being in order of area, as it stops at the first one past the café.
        if (row.Area > AREAS::CAFE) break;
        if (DecorationManager::IsCleaningTask(row.TaskID)) {
            // A cleaning row switches the loader to its area, and the anchor check below asks the
            // controller on show. The cleaning therefore has to precede the other tasks of its
            // area in the table.
            loader.ShowAnotherArea(row.Area);
            game->Wait(1);
        } else {
            EXPECT_TRUE(loader.GetOptionIconsForDecor(row.TaskID)) << NameOf(row.TaskID);
        }
        EXPECT_TRUE(loader.GetCurrentAreaController()->GetTaskIconDetails(row.TaskID)) << NameOf(row.TaskID);
    }
}

TEST_F(Renovation, CameraSpringsBackFromADragAndAPinch) {
    Enter(Designer({A1_LIVING_WALL}));
    const Rect rest = Camera::MainView();
    game->Press({900, 560});
    game->Move({300, 560});
    // Measured with the finger still down, since the view starts back as soon as it is released.
    EXPECT_NEAR(Camera::MainView().max.x, 7.2f, 0.001f);
    game->Release();
    game->Wait(0.7);
    EXPECT_EQ(Camera::MainView(), rest);

    game->Pinch(50);
    EXPECT_NEAR(Camera::Main->OrthographicSize(), 2.6f, 0.01f);
    // The zoom returns by itself, and the view must then equal the resting one exactly.
    game->Wait(2);
    EXPECT_EQ(Camera::MainView(), rest);
}

TEST_F(Renovation, APinchZoomsTheRoomWhereverItIsMadeOnTheMapPage) {
    Enter(Designer({A1_LIVING_WALL}));
    const float rest = Camera::Main->OrthographicSize();
    const Vec2 overTheRoom{640, 200}, overAnIcon = AnchorOf(A1_LIVING_WALL);
    const Vec2 overTheHud = game->FindButton("HudController::LevelButtonPressed")->point;
    for (const Vec2 point : {overTheRoom, overAnIcon, overTheHud}) {
        // Moves the pointer first to set where the pinch is made: over bare floor, an icon or a
        // button.
        game->Move(point);
        game->Pinch(50);
        EXPECT_NEAR(Camera::Main->OrthographicSize(), rest - 1, 0.01f) << point.x << ", " << point.y;
        // Gives the camera time to spring back, so each pinch starts from the same size.
        game->Wait(2);
    }
    Click("HomeMenu/Tabs/Tab4");
    game->Move(overTheRoom);
    game->Pinch(50);
    // On another tab the same pinch must leave the room's camera exactly as it was.
    EXPECT_EQ(Camera::Main->OrthographicSize(), rest);
}

}  // namespace

}  // namespace Corvella::Scripts
