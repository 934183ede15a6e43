#pragma once

#include "core/save/player_progress_data.h"
#include "tests/support/game_test.h"

namespace Corvella::Scripts {

class TaskIconUiManager;
using TaskID = Tasks::TaskID;

/// Plays the map by taps and drags.
class HomeTest : public GameTest {
protected:
    /// A player past every hint, with only these tasks to do in the living room and those before them done.
    static PlayerData Designer(std::vector<TaskID> todo, int tasksDone = 1);
    /// Opens the map with this record, and waits for the entry sequence to end.
    void Enter(const PlayerData& record);
    void EnterAgain();
    /// From a first launch by taps: the terms, the designers' welcome, the cleaning and the walls.
    void MeetTheDesignersAndDoTheFirstTwoTasks();

    void TapThroughStory();
    void SkipStory();
    /// Until the task's decoration has started, or has been refused.
    void PayByCard(TaskID task);
    void OpenIcon(TaskID task);
    void HoldIconOverTarget(TaskID task);
    void DragIcon(TaskID task);
    void Choose(int option);
    void WaitForCompletion();
    void LongPress(Vec2 point);

    static bool IsStoryRunning();
    static Ref<TaskIconUiManager> Icon(TaskID task);
    static Vec2 AnchorOf(TaskID task);
    static int Price(TaskID task);
    static int Choice(TaskID task);
    static std::vector<TaskID> Todo();
};

}  // namespace Corvella::Scripts
