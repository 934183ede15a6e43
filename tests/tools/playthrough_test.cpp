/*
 * Plays whole areas through Playthrough and then judges the result by the save file. One test
 * earns its way through the first area as a new player; the others start each area from a prepared
 * save with plenty of stars. Both end in ExpectFinished.
 */
#include "tools/playthrough/playthrough.h"

#include "core/save/areas.h"
#include "core/settings/game_settings.h"
#include "home/tasks/task_list.h"
#include "tests/support/game_test.h"

namespace Corvella::Scripts {
namespace {

class WholeGame : public GameTest {
protected:
    WholeGame() {
        // Set in the constructor, so it is in place before the first launch.
        configure = [](DriverOptions& options) { options.fps = 15; };
    }

    void ExpectFinished(int area) const {
        const PlayerData save = Saved();
        // Finishing an area moves the save on to the next one.
        EXPECT_EQ(static_cast<int>(save.CurrentAreaID), area + 1);
        const std::string& choices = save.DecorOptionSelectedList[area - 1].DecorOptionStatus;
        const auto tasks =
            std::ranges::count(TaskList::Instance->TaskDataObj, static_cast<AREAS>(area), &TaskDataModel::Area);
        // Each character other than '0' stands for a choice made, and there must be as many as the
        // area has tasks. The list counts from 0, so area 1 is at index 0.
        EXPECT_EQ(std::ssize(choices) - std::ranges::count(choices, '0'), tasks) << choices;
    }
};

TEST_F(WholeGame, ANewPlayerEarnsTheLivingRoomByTapsAlone) {
    Launch();
    Playthrough playthrough(*game, {.lastArea = 1});
    playthrough.Run();

    ExpectFinished(1);
    EXPECT_GT(Saved().MatchLevelNum, 10);
}

struct SlowAreas : WholeGame, testing::WithParamInterface<int> {};

TEST_P(SlowAreas, AreFinishedFromTheFirstTaskToTheGiftBox) {
    const int area = GetParam();
    PrepareSave([area](PlayerData& save) {
        save.Stars = 200'000;
        // A new player already starts in area 1, so only the stars are changed.
        if (area == 1) return;
        // Each area has its own block of ids. Were kIdsPerArea 100, area 3 would open at
        // conversation 200 with task 201.
        const int opening = (area - 1) * Tasks::kIdsPerArea;
        save.CurrentAreaID = static_cast<AREAS>(area);
        save.ConversationIndex = opening;
        save.TodoList = {{static_cast<Tasks::TaskID>(opening + 1)}};
        save.isFreshGameStarted = 0;
        save.isFTUEShown = save.isDecorPanelTutorialShown = save.isPlayButtonTutorialShown = 1;
    });
    Launch();
    Playthrough playthrough(*game, {.lastArea = area});
    playthrough.Run();

    ExpectFinished(area);
    EXPECT_EQ(playthrough.Visits("gift"), 2) << "one at half way and one at the end";
    // The comparison counts as 1 or 0: with two areas inside the build, area 3 is downloaded once
    // and area 2 not at all.
    EXPECT_EQ(playthrough.Visits("downloaded"), area > GameSettings::Load().AreasInsideTheBuild);
}

// Every area but the last, which is announced.
INSTANTIATE_TEST_SUITE_P(All, SlowAreas, testing::Range(1, static_cast<int>(LastArea())),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Corvella::Scripts
