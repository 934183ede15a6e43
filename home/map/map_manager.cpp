/*
 * Starts the map and carries each decoration from request to aftermath. A start after Play was
 * pressed goes straight into the entry sequence; otherwise the player hears a greeting. The to-do
 * list's event and a touch on a decoration meet in one routine, which hides the HUD before
 * DecorationManager takes over. CompletedDecorationOperation picks the thread up again: it moves
 * the story index on, starts the conversation after a short wait and, after the area's last task,
 * moves the record to the next area.
 */
#include "home/map/map_manager.h"

#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/hud/hud_controller.h"
#include "engine/base/random.h"
#include "engine/data/type.h"
#include "home/decoration/decoration_manager.h"
#include "home/icons/task_icons_manager.h"
#include "home/story/conversation_manager.h"
#include "home/tasks/todo_tasks_manager.h"

namespace Corvella::Scripts {
namespace {

// Areas 1 to 3 leave the card download preference as it is; moving into area 4 or a later one sets
// it.
constexpr int kLastAreaWithoutCardDownload = 3;

// Session 1 gets Grace and session 2 gets Oliver without a draw; from session 3 on, the draw picks
// one of them.
void Greet() {
    const int session = Record().SessionCounter();
    if (session == 1) {
        SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::WELCOME);
    } else if (session == 2 || Random::Effects().Range(0, 8) < 5) {
        SoundBase::Instance->PlayOliverVoiceOver(OLIVERVOICEID::WELCOMETOHOLLIVAR);
    } else {
        SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::WELCOMEBACK);
    }
}

void LogTask(std::string_view step, Tasks::TaskID task) {
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("{}:{}", step, NameOf(task)));
}

}  // namespace

void MapManager::Describe(Type<MapManager>& type) {
    type.Field("AreaCompletedObj", &MapManager::AreaCompletedObj)
        .Field("AdvertisementGameStartPleaseWaitObj", &MapManager::AdvertisementGameStartPleaseWaitObj)
        .Field("isTaskCompletedDebugFlag", &MapManager::isTaskCompletedDebugFlag)
        .Field("RateUsFrequency", &MapManager::RateUsFrequency)
        .Operation("SetAreaCompleted", &MapManager::SetAreaCompleted);
}

void MapManager::OnCreate() {
    Instance = this;
    SetAreaCompleted(false);
    AdvertisementGameStartPleaseWaitObj->SetActive(false);
}

// gameSettings has to be set before the entry sequence starts, as ShowFirstDueItem reads the
// number of areas from it.
void MapManager::OnStart() {
    gameSettings = &GameSettings::Load();
    TodoTasksManager::Instance->OnDecorOpsTriggered.Subscribe(this, &MapManager::StartDecorationOperation);
    // ShowMapSequenceOnPlayButtonClick stores this 1. Until then the sequence waits for the button
    // and only the greeting plays.
    if (Prefs().GetInt(Pref::kWasPlayButtonClickedOnSplash) == 1) {
        StartRoutine(MapSequenceShowCase());
    } else {
        Greet();
    }
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("MAPMANAGER_END:CONV_{}_SessionCounter:{}",
                                                       Record().ConversationIndex(), Record().SessionCounter()));
}

void MapManager::OnDisable() {
    // The to-do manager may already be gone when the map is taken down, hence the test.
    if (TodoTasksManager::Instance) TodoTasksManager::Instance->OnDecorOpsTriggered.Unsubscribe(this);
}

void MapManager::SetAreaCompleted(bool completed) { AreaCompletedObj->SetActive(completed); }

bool MapManager::IsShowingCurrentArea() const { return CurrentlyShowingAreaID == Record().CurrentAreaID(); }

void MapManager::StartDecorationOperation(Tasks::TaskID task) {
    LogTask("START_DECORATION", task);
    StartRoutine(PreDecorationWorkStart(task, false));
}

void MapManager::StartDecorationOperationOnDecorTouch(Tasks::TaskID task) {
    LogTask("START_DECORATION_ON_TOUCH", task);
    StartRoutine(PreDecorationWorkStart(task, true));
}

// Both ways of starting a decoration end here; touched only tells DecorationManager which one it
// was. The change is requested one frame after the HUD was told to hide.
Routine MapManager::PreDecorationWorkStart(Tasks::TaskID task, bool touched) {
    DecorationManager::Instance->BeginDecoration(task);
    HudController::Instance->HideAllHudElements();
    co_await NextFrame();
    DecorationManager::Instance->DecorationChangeRequest(task, touched);
}

// For a task that was decorated before, the story index stays, no conversation starts and no area
// is finished. A first decoration sets the index to the task's own conversation, or to the area's
// last one if no task is left.
void MapManager::CompletedDecorationOperation(Tasks::TaskID task, bool wasDecoratedBefore) {
    LogTask("COMPLETE_DECORATION", task);
    AnalyticsManager::LogDecorCompleted(NameOf(task));
    // Asked before MoveToNextArea, so that the answer is about the area the task belongs to.
    const bool isAreaOver = TodoTasksManager::Instance->isDecorationOverOfCurrentArea();
    if (!wasDecoratedBefore) {
        Record().SetConversationIndex(isAreaOver
                                          ? ConversationManager::GetAreaLastConversationIndex(Record().CurrentAreaID())
                                          : ConversationManager::GetTaskConversationIndex(task));
    }
    // The index is handed over as a value because MoveToNextArea changes the record during the
    // routine's wait. After the last task of area 1 the routine plays index kIdsPerArea - 1, while
    // the record already holds kIdsPerArea, the start of area 2.
    StartRoutine(PostDecorationWorkComplete(wasDecoratedBefore, Record().ConversationIndex()));
    if (wasDecoratedBefore) {
        // No conversation follows here to bring the icons back at its end, as RestoreMap does
        // after a first decoration.
        TaskIconsManager::Instance->ShowAllTaskIconsFromMap();
    } else if (isAreaOver) {
        MoveToNextArea();
    }
}

Routine MapManager::PostDecorationWorkComplete(bool wasDecoratedBefore, int conversation) {
    co_await Seconds(0.1f);
    HudController::Instance->ShowAllHudElements();
    if (!wasDecoratedBefore) ConversationManager::Instance->StartConverstation(conversation);
}

// The area is read only after the upgrade, so the flag and the story index belong to the new one.
// The flag makes ShowFirstDueItem open the new area's story on the next entry.
void MapManager::MoveToNextArea() {
    OweAreaGift();
    TodoTasksManager::Instance->UpgradeToNextArea();
    const AREAS area = Record().CurrentAreaID();
    Record().SetIsNewAreaStartStoryNotShown(1);
    Record().SetConversationIndex(ConversationManager::GetAreaStartConversationIndex(area));
    if (static_cast<int>(area) > kLastAreaWithoutCardDownload) Prefs().SetInt(Pref::kIsEligibleForAreaCardDownload, 1);
}

}  // namespace Corvella::Scripts
