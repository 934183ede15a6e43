/*
 * Builds a random but plausible player record by starting from a new one, filling in level,
 * hearts, coins and boosters, and then replaying the home story task by task. InventHome drives
 * that replay: DoTask moves the to-do list forward through the same task table that it parsed, and
 * Decorate marks the result. All choices are drawn from the one random stream passed in, so
 * adding, dropping or reordering a draw changes the save that a seed gives.
 */
#include "tools/monkey/invented_save.h"

#include "core/settings/game_settings.h"
#include "home/story/conversation_manager.h"
#include "home/tasks/task_list.h"
#include "level/tutorial/tutorial_settings.h"

namespace Corvella::Scripts {
namespace {

int InventLevel(RandomStream& chance) {
    const int last = GameSettings::Load().MatchLevelMax;
    int level = chance.Range(1, last + 1);
    switch (chance.Range(0, 8)) {
        case 0:
        case 1: return chance.Range(2, 21);
        // Steps down from the random level to the nearest one with a tutorial entry, so the table
        // needs an entry low enough to stop at.
        case 2:
            while (!TutorialSettings::Load().Find(level)) --level;
            return level;
        case 3: return chance.Range(0, 4) == 0 ? last : level;
        default: return level;
    }
}

void Decorate(PlayerData& save, Tasks::TaskID task) {
    // Task numbers start at 1 and run on across areas: task kIdsPerArea + 1 becomes area 1,
    // position 0.
    const auto [area, position] = std::div(static_cast<int>(task) - 1, Tasks::kIdsPerArea);
    save.DecorOptionSelectedList[area].DecorOptionStatus[position] = '1';
}

/// Completes one of the open tasks as the game would. The area's last one is left.
void DoTask(PlayerData& save, const TaskList& tasks, RandomStream& chance) {
    std::vector<TodoDataModel> todo = save.TodoList;
    chance.Shuffle(todo);
    const Tasks::TaskID task = todo.back().TaskID;
    todo.pop_back();
    const AREAS area = save.CurrentAreaID;
    if (const TaskDataModel* next = tasks.GetNextSubAreaTaskToUnlock(area, task)) todo.push_back({next->TaskID});
    for (const TaskDataModel* row : tasks.UnlockAfterThisTaskComplete(area, task)) todo.push_back({row->TaskID});
    // The list was changed in a copy, so returning here leaves the save untouched with its last
    // task still open.
    if (todo.empty()) return;

    save.TodoList = todo;
    save.ConversationIndex = ConversationManager::GetTaskConversationIndex(task);
    save.TotalStarsCompletedInArea += tasks.GetRequiredStarForRespectiveTask(task);
    Decorate(save, task);
}

void InventHome(PlayerData& save, RandomStream& chance) {
    TaskList tasks;
    tasks.Parse(ReadTable("TasksFile"));
    const int current = chance.Range(1, GameSettings::Load().AreaCount + 1);
    for (int area = 1; area <= current; ++area) {
        save.CurrentAreaID = static_cast<AREAS>(area);
        save.TodoList = {{tasks.GetStartTaskIDinArea(save.CurrentAreaID)}};
        save.TotalStarsCompletedInArea = 0;
        // An earlier area gets as many attempts as it can have task numbers. Once a single task is
        // left, DoTask changes nothing, so spare attempts do no harm.
        const int toDo = area < current ? Tasks::kIdsPerArea : chance.Range(1, Tasks::kIdsPerArea);
        for (int done = 0; done < toDo; ++done) DoTask(save, tasks, chance);
        // DoTask never finishes the last task of an area, so a completed area has it decorated
        // here.
        if (area < current) Decorate(save, save.TodoList.front().TaskID);
    }
    save.isFreshGameStarted = save.IsNewAreaStartStoryNotShown = save.isFTUEShown = 0;
    save.isDecorPanelTutorialShown = save.isPlayButtonTutorialShown = 1;
}

}  // namespace

PlayerData InventSave(RandomStream& chance) {
    PlayerData save = NewPlayerRecord();
    if (chance.Range(0, 8) == 0) return save;

    save.Name = "Kim";
    save.isPrivacyTermsAccepted = 1;
    save.SessionCounter = chance.Range(1, 30);
    save.MatchLevelNum = InventLevel(chance);
    save.TutorialOfBoosterShown = save.MatchLevelNum - 1;
    save.ConsecutiveLevelWinsCount = chance.Range(0, 10);
    // The new record's hearts serve as the maximum, which the + 1 makes reachable.
    save.Hearts = chance.Range(0, save.Hearts + 1);
    save.Coins = chance.Pick(std::array{0, 90, 250, 5000});
    save.Stars = chance.Pick(std::array{0, 500, 3000, 50000});
    for (int* boosters : {&save.B_Rocket, &save.B_Bomb, &save.B_PinWheel, &save.B_Hammer, &save.B_Torpedo, &save.B_Pot,
                          &save.B_Random}) {
        *boosters = chance.Pick(std::array{0, 1, 20});
    }
    InventHome(save, chance);
    return save;
}

}  // namespace Corvella::Scripts
