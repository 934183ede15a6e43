/*
 * Drives the home map of a launched game the way a player would, and supplies the records it
 * starts from. A record from Designer is written as the save file by Enter, and EnterAgain
 * launches the game on it. A task then goes through a card payment or an icon drag, a choice of
 * option, a wait for the decoration and the story. The small readers at the end ask live
 * singletons, so they need a game with the map loaded.
 */
#include "tests/home/home_test.h"

#include <fstream>

#include "core/save/save_file.h"
#include "engine/scene/scenes.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/my_area_controller.h"
#include "home/decoration/decor_option_panel.h"
#include "home/decoration/decoration_manager.h"
#include "home/icons/task_icon_drag_controller.h"
#include "home/icons/task_icon_ui_manager.h"
#include "home/map/map_manager.h"
#include "home/story/conversation_manager.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_task_card.h"

namespace Corvella::Scripts {
namespace {

// The member pointer names the field that holds the task, so one search serves both cards and
// icons. The first match wins, and a task with no component throws with its name instead of
// returning an empty reference.
template <class T>
Ref<T> Find(TaskID T::*field, TaskID task) {
    for (const Ref<T>& each : Scenes::FindComponents<T>()) {
        if (each.get()->*field == task) return each;
    }
    throw std::runtime_error(fmt::format("nothing stands for {}", NameOf(task)));
}

}  // namespace

PlayerData HomeTest::Designer(std::vector<TaskID> todo, int tasksDone) {
    PlayerData record;
    record.Name = "Kim";
    record.Stars = 5000;
    record.ConversationIndex = 2;
    record.isFreshGameStarted = record.IsNewAreaStartStoryNotShown = 0;
    record.isFTUEShown = record.isDecorPanelTutorialShown = record.isPlayButtonTutorialShown = 1;
    // Overwrites the first tasksDone marks of the living room with '1', so 16 fills indexes 0 to
    // 15 and leaves index 16 alone.
    record.DecorOptionSelectedList[0].DecorOptionStatus.replace(0, tasksDone, tasksDone, '1');
    for (const TaskID task : todo) record.TodoList.push_back({task});
    return record;
}

void HomeTest::Enter(const PlayerData& record) {
    // The stream is a temporary, closed at the end of this statement, so the record is complete on
    // disk before the launch.
    std::ofstream(folder / kSaveFileName) << EncodeRecord(record);
    EnterAgain();
}

void HomeTest::EnterAgain() {
    Launch("2_MAP");
    game->Wait(0.2);
    // The entry sequence restricts the buttons while it runs. It is started here only if it is not
    // under way already.
    if (!MapManager::Instance->isMenuButtonsInputRestricted) MapManager::Instance->ShowMapSequenceOnPlayButtonClick();
    WaitFor([] { return !MapManager::Instance->isMenuButtonsInputRestricted; });
}

void HomeTest::MeetTheDesignersAndDoTheFirstTwoTasks() {
    constexpr char kNameOk[] = "Keyboard::OkButtonPressed";
    Launch();
    Click("SplashHomeManager::AgreeButtonClicked");
    Click("SplashHomeManager::PlayButtonClicked");
    WaitFor([this] { return Shows("My name is Grace"); });
    TapThroughStory();
    Click(kNameOk);
    game->Type("Kim");
    Click(kNameOk);
    WaitFor([this] { return Shows("Nice to meet you, Kim!"); });
    TapThroughStory();

    DragIcon(Tasks::TaskID::A1_LIVING_CLEAN_AREA);
    WaitForCompletion();
    WaitFor([this] { return Shows("I have a floor!"); });
    TapThroughStory();
    DragIcon(Tasks::TaskID::A1_LIVING_WALL);
    Choose(2);
    WaitForCompletion();
    TapThroughStory();
}

void HomeTest::TapThroughStory() {
    // The cap ends the loop after about 60 seconds of game time without failing; the caller's next
    // wait has to notice.
    for (int taps = 0; IsStoryRunning() && !CanClick("Keyboard::OkButtonPressed") && taps < 200; ++taps) {
        game->Tap({400, 200});
        game->Wait(0.3);
    }
}

void HomeTest::SkipStory() {
    WaitFor([this] {
        // Looks for the button on every poll, since it may not be there yet when waiting begins.
        if (const auto skip = game->FindButton("ConversationManager::SkipButtonPressed")) game->Tap(skip->point);
        return !IsStoryRunning() || CanClick("Keyboard::OkButtonPressed");
    });
}

void HomeTest::PayByCard(TaskID task) {
    Click("HudController::TaskButtonPressed");
    game->Wait(1);
    game->Tap(Driver::PointOf(*Find(&TodoTaskCard::CardTaskID, task)->StarButtonObj));
}

void HomeTest::OpenIcon(TaskID task) {
    game->Wait(0.5);
    game->Tap(Driver::PointOf(*Icon(task)->TaskMapIconCircleObj));
    game->Wait(0.5);
}

// Leaves the finger down over the target, so the caller must release it or act in between.
void HomeTest::HoldIconOverTarget(TaskID task) {
    OpenIcon(task);
    const Ref<TaskIconUiManager> icon = Icon(task);
    game->Press(Driver::PointOf(icon->TaskIconDragPanelRef->object()));
    game->Move(Driver::PointOf(*icon->TaskTargetAreaObj));
}

void HomeTest::DragIcon(TaskID task) {
    HoldIconOverTarget(task);
    game->Release();
}

void HomeTest::Choose(int option) {
    Click(fmt::format("Option{}", option));
    Click("DecorOptionPanel::DecorSelected");
}

// Call it once the decoration has started; before that the condition already holds.
void HomeTest::WaitForCompletion() {
    WaitFor([] { return !DecorationManager::Instance->IsDecorating(); });
    game->Wait(0.6);
}

void HomeTest::LongPress(Vec2 point) {
    game->Press(point);
    game->Wait(0.7);
    game->Release();
}

bool HomeTest::IsStoryRunning() { return ConversationManager::Instance->IsHoldingMap(); }

Ref<TaskIconUiManager> HomeTest::Icon(TaskID task) { return Find(&TaskIconUiManager::MyTaskID, task); }

// Works for finished tasks too, which have no icon to look up, but the task must belong to the
// area on show.
Vec2 HomeTest::AnchorOf(TaskID task) { return Driver::PointOf(ShownArea()->GetTaskIconDetails(task)->IconPosition); }

int HomeTest::Price(TaskID task) { return TaskList::Instance->GetRequiredStarForRespectiveTask(task); }

int HomeTest::Choice(TaskID task) { return DecorationManager::SavedOption(AREAS::LIVING_ROOM, task); }

std::vector<TaskID> HomeTest::Todo() {
    std::vector<TaskID> tasks;
    for (const TodoDataModel& entry : Record().GetCompleteTodoList()) tasks.push_back(entry.TaskID);
    return tasks;
}

}  // namespace Corvella::Scripts
