/*
 * Checks the task table in two ways: by following the unlock links of the game's own table, and by
 * parsing a small one with damaged rows. Both launch the map first, since the table and the
 * language service are reached through static instances.
 */
#include <algorithm>

#include "core/text/localization_service.h"
#include "home/tasks/task_list.h"
#include "tests/home/home_test.h"

namespace Corvella::Scripts {
namespace {

using TaskTable = HomeTest;

TEST_F(TaskTable, EveryTaskIsUnlockedExactlyOnce) {
    Launch("2_MAP");
    game->RunFrame();
    const TaskList& table = *TaskList::Instance;
    std::vector<TaskID> reached{TaskID::NONE};
    for (const AREAS area : ValuesOf<AREAS>()) {
        if (area == AREAS::NONE) continue;
        reached.push_back(table.GetStartTaskIDinArea(area));
        // The list grows while it is walked, hence indices, which survive a reallocation. It
        // starts at the area's first task, and a task reached twice or not at all makes the final
        // comparison fail.
        for (std::size_t i = reached.size() - 1; i < reached.size(); ++i) {
            if (const auto* next = table.GetNextSubAreaTaskToUnlock(area, reached[i])) reached.push_back(next->TaskID);
            for (const auto* row : table.UnlockAfterThisTaskComplete(area, reached[i])) reached.push_back(row->TaskID);
        }
    }
    std::ranges::sort(reached);
    EXPECT_EQ(reached, ValuesOf<TaskID>());
}

TEST_F(TaskTable, ReadsEveryWholeRowHoweverItsLineEnds) {
    Launch("2_MAP");
    game->RunFrame();
    TaskList table;
    table.Parse(
        "Id,Name,Area,SubArea,After,Stars,Korean,Italian,French\r\n1,Clean,1,-1,0, 20 ,ko,Pulisci,\r\n2,Short,1\r\n"
        "3,Last,1,x,1,30,,,Finir\n4,Narrow,1,2,1,40,,Stretto");
    ExpectError("line 3");
    ExpectError("line 5");
    ASSERT_EQ(table.TaskDataObj.size(), 2u);
    EXPECT_EQ(table.TaskDataObj[1].SubArea, 0);
    EXPECT_EQ(table.GetTotalRequiredAreaStars(AREAS::LIVING_ROOM), 50);

    LocalizationService::Instance->SetLocalization("Italian");
    EXPECT_EQ(table.TaskDataObj[0].GetLocalizedTaskName(), "Pulisci");
    EXPECT_EQ(table.TaskDataObj[1].GetLocalizedTaskName(), "Last");
    LocalizationService::Instance->SetLocalization("French");
    EXPECT_EQ(table.TaskDataObj[1].GetLocalizedTaskName(), "Finir");

    EXPECT_EQ(ReadTable("Nowhere"), "");
    ExpectError("Nowhere");
}

}  // namespace

}  // namespace Corvella::Scripts
