/*
 * Loads the task table and answers questions about it. Parse keeps the rows in table order and
 * notes where each area begins; the lookups for unlocking start from there instead of from the
 * top. They rely on the rows of an area standing together, with areas in rising order from 1.
 * Pointers handed out lead into TaskDataObj and are invalid after the next Parse.
 */
#include "home/tasks/task_list.h"

#include <algorithm>
#include <span>

#include "core/singleton.h"

namespace Corvella::Scripts {
namespace {

constexpr char kTable[] = "TasksFile";
/// The columns before the translations.
constexpr std::size_t kFixedColumns = 6;
constexpr int kNoSubArea = -1;

TaskDataModel ParseRow(const TableRow& cells, const TranslationColumns& translations) {
    // Cells 0 to 5 need no check here, as SplitTable drops rows with fewer than kFixedColumns
    // cells.
    return {.TaskID = static_cast<Tasks::TaskID>(IntegerIn(cells[0])),
            .TaskName = cells[1],
            .Area = static_cast<AREAS>(IntegerIn(cells[2])),
            .SubArea = IntegerIn(cells[3]),
            .UnlockTaskDependency = IntegerIn(cells[4]),
            .RequiredStars = IntegerIn(cells[5]),
            .translations = translations.Of(cells)};
}

}  // namespace

void TaskList::OnCreate() {
    if (ClaimInstance(Instance, *this)) Parse(ReadTable(kTable));
}

void TaskList::Parse(std::string_view table) {
    TaskDataObj.clear();
    ListStartIndex.clear();
    const TranslationColumns translations(HeaderOf(table));
    for (const TableRow& cells : SplitTable(kTable, table, kFixedColumns)) {
        const TaskDataModel& row = TaskDataObj.emplace_back(ParseRow(cells, translations));
        // Only the first row of the next expected area matches. With areas 1, 1, 1, 2, 2 the
        // starts become 0 and 3, and later rows of a noted area no longer fit the comparison.
        if (static_cast<int>(row.Area) == std::ssize(ListStartIndex) + 1) {
            ListStartIndex.push_back(static_cast<int>(TaskDataObj.size()) - 1);
        }
    }
}

const TaskDataModel* TaskList::GetTaskDetails(Tasks::TaskID task) const {
    const auto row = std::ranges::find(TaskDataObj, task, &TaskDataModel::TaskID);
    return row == TaskDataObj.end() ? nullptr : &*row;
}

int TaskList::GetRequiredStarForRespectiveTask(Tasks::TaskID task) const {
    const TaskDataModel* row = GetTaskDetails(task);
    return row ? row->RequiredStars : 0;
}

Tasks::TaskID TaskList::GetStartTaskIDinArea(AREAS area) const {
    const auto row = std::ranges::find(TaskDataObj, area, &TaskDataModel::Area);
    return row == TaskDataObj.end() ? Tasks::TaskID::NONE : row->TaskID;
}

// An area with no noted start gives 0, so a search from there begins at the top of the list.
int TaskList::GetListIndexOfArea(AREAS area) const {
    const int index = static_cast<int>(area) - 1;
    return index >= 0 && index < std::ssize(ListStartIndex) ? ListStartIndex[index] : 0;
}

int TaskList::GetTotalRequiredAreaStars(AREAS area) const {
    int total = 0;
    for (const TaskDataModel& row : TaskDataObj) total += row.Area == area ? row.RequiredStars : 0;
    return total;
}

// Table order is chain order: the next task is the first later row with the same area and SubArea.
// Null comes back for an unknown task, for one outside a chain and for the last of its chain.
const TaskDataModel* TaskList::GetNextSubAreaTaskToUnlock(AREAS area, Tasks::TaskID task) const {
    const auto end = TaskDataObj.end();
    const auto done =
        std::ranges::find(TaskDataObj.begin() + GetListIndexOfArea(area), end, task, &TaskDataModel::TaskID);
    if (done == end || done->SubArea == kNoSubArea) return nullptr;
    const auto next = std::find_if(
        done + 1, end, [&](const TaskDataModel& row) { return row.Area == area && row.SubArea == done->SubArea; });
    return next == end ? nullptr : &*next;
}

std::vector<const TaskDataModel*> TaskList::UnlockAfterThisTaskComplete(AREAS area, Tasks::TaskID task) const {
    std::vector<const TaskDataModel*> unlocked;
    for (const TaskDataModel& row : std::span(TaskDataObj).subspan(GetListIndexOfArea(area))) {
        // The rows of an area are contiguous, so the first foreign row ends the search. For an
        // area with no noted start this leaves the result empty, unless the table's first row
        // happens to belong to it.
        if (row.Area != area) break;
        if (row.UnlockTaskDependency == static_cast<int>(task)) unlocked.push_back(&row);
    }
    return unlocked;
}

}  // namespace Corvella::Scripts
