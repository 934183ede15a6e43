/*
 * Checks that the home areas have the pictures, options, stories and cards that their tasks need,
 * and that task icons stay apart on the map. The Content fixture opens the map and ShowArea loads
 * one area at a time, after which the tests inspect its controller and the shared task tables. For
 * the icons, WorkThrough plays an area's tasks in random order and measures the distances after
 * each step.
 */
#include <filesystem>
#include <random>
#include <ranges>

#include "core/settings/game_settings.h"
#include "engine/scene/scenes.h"
#include "home/areas/area_information.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/game_assets_url.h"
#include "home/areas/my_area_controller.h"
#include "home/decoration/decoration_item_controller.h"
#include "home/icons/task_icon_ui_manager.h"
#include "home/icons/task_icons_manager.h"
#include "home/story/conversation_manager.h"
#include "home/tasks/task_list.h"
#include "tests/content/content_test.h"

namespace Corvella::Scripts {
namespace {

using Rows = std::vector<const TaskDataModel*>;

/// The number of different pictures.
std::size_t Distinct(const std::vector<Sprite>& pictures) {
    // A picture counts if the first one equal to it is itself, which is decided by address, so
    // `each` has to be a reference into the list. Null pictures are skipped: a, b, a, null gives
    // 2.
    const auto isFirstOfItsKind = [&](const Sprite& each) {
        return each && &*std::ranges::find(pictures, each) == &each;
    };
    return std::ranges::count_if(pictures, isFirstOfItsKind);
}

void ExpectThreeOptions(const MyAreaController& area, const TaskDataModel& task) {
    auto items = area.object().GetAllInChildren<DecorationItemController>();
    std::erase_if(items, [&](auto item) { return item->MyTaskDecorID != task.TaskID; });
    // Has to be an ASSERT, because the lines below read items[0].
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->MyArea, task.Area);
    EXPECT_EQ(items[0]->object().ChildCount(), 3);
    for (const Ref<Object>& option : items[0]->object().Children()) EXPECT_TRUE(option->GetInChildren<TouchMask>());
    const std::vector<Sprite>* icons = AreaLoaderManager::Instance->GetOptionIconsForDecor(task.TaskID);
    // A task without icons counts as 0 and fails the check instead of dereferencing null.
    EXPECT_EQ(icons ? Distinct(*icons) : 0, 3u);
}

void ExpectIconsApart() {
    const auto icons = Scenes::FindComponents<TaskIconUiManager>();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Size is local, so it is multiplied by the world scale to compare with world positions.
        // Two circles of equal width touch when their centres are one width apart.
        const float width = icons[i]->TaskMapIconCircleObj->Size().x * icons[i]->object().LocalToWorld().Scale().x;
        // Taking just the icons before this one compares each pair once.
        for (const auto& other : icons | std::views::take(i)) {
            EXPECT_GT(Distance(icons[i]->object().Position(), other->object().Position()), width)
                << NameOf(icons[i]->MyTaskID) << " and " << NameOf(other->MyTaskID);
        }
    }
}

/// Takes an area's icons off the map one by one in a random order, and puts on those that each unlocks.
void WorkThrough(AREAS area, Driver& game, std::mt19937& chance) {
    const TaskList& table = *TaskList::Instance;
    // `open` holds the tasks whose icons are on the map. It starts with the area's first task, and
    // the walk ends when finishing a task leaves nothing open.
    for (Rows open{table.GetTaskDetails(table.GetStartTaskIDinArea(area))}; !open.empty();) {
        TaskIconsManager::Instance->AddTodoIconOnMap(open);
        // The frame lets the new icons take their places before they are measured.
        game.RunFrame();
        ExpectIconsApart();

        // The id is copied out first, since the row leaves `open` two lines below.
        const Tasks::TaskID done = open[chance() % open.size()]->TaskID;
        TaskIconsManager::Instance->RemoveTaskIconFromTheList(done);
        // Compares pointers, so it relies on GetTaskDetails giving the same row for the same id
        // each time.
        std::erase(open, table.GetTaskDetails(done));
        // There may be no next task, and a null must not get into `open`, where it would be
        // dereferenced.
        if (const TaskDataModel* next = table.GetNextSubAreaTaskToUnlock(area, done)) open.push_back(next);
        std::ranges::copy(table.UnlockAfterThisTaskComplete(area, done), std::back_inserter(open));
    }
}

TEST_F(Content, EveryAreaHasAllThatItsTasksAndStoriesShow) {
    OpenMap();
    for (const AREAS id : Areas()) {
        SCOPED_TRACE(NameOf(id));
        const Ref<MyAreaController> area = ShowArea(id);
        EXPECT_FALSE(area->OldItems.empty());
        EXPECT_TRUE(area->BluePrintImage);
        EXPECT_EQ(Distinct(area->ClientExpressions), 8u);
        const int opening = ConversationManager::GetAreaStartConversationIndex(id);
        EXPECT_FALSE(LoadConversations::Instance->GetConversationText(opening).empty());
        for (const TaskDataModel& task : TaskList::Instance->TaskDataObj) {
            if (task.Area != id) continue;
            SCOPED_TRACE(NameOf(task.TaskID));
            EXPECT_TRUE(area->GetTaskIconDetails(task.TaskID));
            // The start task is exempt, as it has no options to choose from.
            if (task.TaskID != TaskList::Instance->GetStartTaskIDinArea(id)) ExpectThreeOptions(*area, task);
        }
    }
}

TEST_F(Content, EveryAreaHasATitleAndACardInTheGameOrOnTheHost) {
    OpenMap();
    // Skips the first value, which is not an area, but unlike Areas() goes on past AreaCount, so
    // the announced area needs a title and a card too.
    for (const AREAS area : ValuesOf<AREAS>() | std::views::drop(1)) {
        const int number = static_cast<int>(area);
        EXPECT_FALSE(AreaInformation::GetAreaName(number).empty()) << number;
        if (number > GameSettings::Load().AreaCardsInTheBuild) {
            EXPECT_TRUE(std::filesystem::exists(Hosted(GameAssetsUrl::Instance->GetAreaCardImageUrl(area)))) << number;
        } else {
            EXPECT_TRUE(AreaInformation::Instance->GetAreaImage(number)) << number;
        }
    }
}

TEST_F(Content, OneAreaFollowsTheLastOneThatIsPlayedToBeAnnounced) {
    Launch("");
    EXPECT_EQ(static_cast<int>(LastArea()), GameSettings::Load().AreaCount + 1) << "AREAS ends with the one announced";
}

TEST_F(Content, IconsNeverOverlapOnAnyScreen) {
    // Default seeding gives the same sequence on each run, so a failing order can be repeated.
    std::mt19937 chance;
    for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{1680, 720}}) {
        // Must be set before OpenMap launches the game. The size is captured by value because the
        // function outlives this statement.
        configure = [size](DriverOptions& options) { options.screenSize = size; };
        OpenMap();
        TaskIconsManager::Instance->ShowAllTaskIconsFromMap();
        for (const AREAS area : Areas()) {
            ShowArea(area);
            WorkThrough(area, *game, chance);
        }
    }
}

}  // namespace
}  // namespace Corvella::Scripts
