// What the monkey does on purpose. A screen from which an errand cannot be completed is a dead end.

#include "core/flow/scene_loading_manager.h"
#include "core/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "economy/counters/gui_counter.h"
#include "economy/global_manager.h"
#include "home/icons/task_icon_drag_controller.h"
#include "home/icons/task_icon_ui_manager.h"
#include "home/map/map_input.h"
#include "home/map/map_manager.h"
#include "home/tasks/task_list.h"
#include "level/level_manager.h"
#include "tools/monkey/monkey.h"

namespace Corvella::Scripts {
namespace {

/// Whatever the errand, these get a screen out of the way.
constexpr std::string_view kDismissals[]{
    "StandInScreen::Close",
    "SplashHomeManager::AgreeButtonClicked",
    "SplashHomeManager::PlayButtonClicked",
    "ConversationManager::SkipButtonPressed",
    "Keyboard::OkButtonPressed",
    "TutorialGamePopup::TutorialCompleted",
    "BoosterUnlockController::OkButtonClicked",
    "DailyBonusManager::CollectButtonPressed",
    "MenuComplete::ContinueButtonPressed",
    "MenuComplete::NextButtonPressed",
    "OutOfMoves::TopToReturnOutOfMovePopup",
    "AssetDownloaderUI::OkButtonDownloadSuccessClicked",
    "AssetDownloaderUI::OkButtonDownloadFailedClicked",
    "MapUiController::BluePrintCloseButton",
    "DecorOptionPanel::DecorOptionPanelClosed",
    "TaskIconUiManager::CloseTaskIconPanel",
    "Close",
    "Outside",
    "Tabs/Tab3",
};

constexpr std::string_view kToMap[]{"Popup::QuitLevel", "LevelManager::SetGameover", "Outside", "Gear"};
// The step nearest the goal stands first: when both buttons are there, starting the level wins
// over opening its menu.
constexpr std::string_view kToLevel[]{"PlayMenu::StartLevel", "HudController::LevelButtonPressed"};
constexpr std::string_view kToTask[]{
    "DecorOptionPanel::DecorSelected",
    "NewAreaAvailableDownload::SureButtonclicked",
    "AreaPageCardController::DownloadButtonClicked",
    "AreaPageCardController::ViewButtonClicked",
    "TodoTaskCard::CardButtonClicked",
    "HudController::TaskButtonPressed",
};

// The order of the names decides, not that of the buttons. The result points into the caller's
// vector, which must outlive it and stay unchanged.
const ButtonState* FirstOf(std::span<const std::string_view> names, const std::vector<ButtonState>& buttons) {
    for (const std::string_view name : names) {
        const auto button = std::ranges::find_if(buttons, [name](const ButtonState& each) { return each.Is(name); });
        if (button != buttons.end()) return &*button;
    }
    return nullptr;
}

bool IsChangingScene() { return SceneLoadingManager::Instance && SceneLoadingManager::Instance->IsLoading(); }

bool CanPayForEveryOpenTask() {
    // True for an empty list too, so having no open task does not by itself count as being unable
    // to pay.
    return std::ranges::all_of(Record().GetCompleteTodoList(), [](const TodoDataModel& entry) {
        return TaskList::Instance->GetRequiredStarForRespectiveTask(entry.TaskID) <= Record().Stars();
    });
}

bool IsHomeFinished() { return static_cast<int>(Record().CurrentAreaID()) > GameSettings::Load().AreaCount; }

}  // namespace

Monkey::Errand Monkey::MakeAMove() {
    const Ref<LevelManager> level = LevelManager::Instance;
    // The counter is read when the errand is made, so an errand has to be made right before it is
    // pursued. Any change from this value counts as a move.
    const int before = level && level->levelLoaded ? level->moves->GetValue() : 0;
    // The errand names no buttons; it relies on the piece taps, dismissals and random tries in
    // StepTowards.
    return {"make a move", [=] {
                return !level || level->IsDecided() || level->GetGameState() == GameState::Prefailed ||
                       level->moves->GetValue() != before;
            }};
}

Monkey::Errand Monkey::GoHome() const {
    // Captures the monkey and not the game, because a restart during the errand replaces the game.
    // The scene is tested first, before the map's own objects are used.
    const auto isOnIdleMap = [this] {
        return GameManager::InMapScene() && !IsChangingScene() && !MapManager::Instance->isMenuButtonsInputRestricted &&
               !EditViewController::IsMapBusy() && !PopupManager::Instance->IsAnyPopupOpen() &&
               game_->FindButton("HudController::LevelButtonPressed") &&
               game_->FindButton("HudController::TaskButtonPressed") &&
               game_->FindButton("HudController::CoinPlusButtonClicked");
    };
    return {"reach the idle map", isOnIdleMap, kToMap};
}

Monkey::Errand Monkey::DoATask() {
    // Stars alone would not do, as the count belongs to the current area; paired with the area, a
    // move to the next one shows as well.
    const auto progress = [] { return std::pair(Record().CurrentAreaID(), Record().TotalStarsCompletedInArea()); };
    const auto isDone = [progress, before = progress()] {
        // With the home finished or some open task too expensive, no progress can be demanded, so
        // the errand counts as done.
        return progress() != before || IsHomeFinished() || (TaskList::Instance && !CanPayForEveryOpenTask());
    };
    return {"do a task", isDone, kToTask};
}

Monkey::Errand Monkey::EnterLevel() {
    const auto isDone = [] {
        const Ref<LevelManager> level = LevelManager::Instance;
        // When the levels have run out there is none to enter, and that counts as success.
        return (level && level->levelLoaded) || GlobalManager::Instance->isMatch3ContentMaxReached();
    };
    return {"enter a level", isDone, kToLevel};
}

// Each errand is made only when its turn comes, so its starting values are fresh. Half of the
// proofs include a task, and half of those end right after it, which leaves the antics to go on
// from there.
void Monkey::ProveWayOn() {
    Complete(MakeAMove());
    Complete(GoHome());
    if (OneIn(2)) {
        Complete(DoATask());
        if (OneIn(2)) return;
        Complete(GoHome());
    }
    // With no hearts left, two days away give the game time to refill them before a level is asked
    // for.
    if (Record().Hearts() == 0) StayAway(std::chrono::days(2));
    Complete(EnterLevel());
    Complete(MakeAMove());
}

void Monkey::StartAnErrand() {
    const bool isOnMap = MapManager::Instance != nullptr;
    // Away from the map the errand is always to go home. On it, a third of them go home, two
    // ninths enter a level and four ninths do a task. Not getting there within the time is no
    // fault.
    Pursue(!isOnMap || OneIn(3) ? GoHome() : OneIn(3) ? EnterLevel() : DoATask(), chance_.Range(0.f, 8.f));
}

void Monkey::Complete(const Errand& errand) {
    // Seconds of game time, after which the screen counts as a dead end.
    constexpr double kPatience = 300;
    if (!Pursue(errand, kPatience)) Fail(fmt::format("there is no way to {}", errand.name));
}

bool Monkey::Pursue(const Errand& errand, double seconds) {
    Trace(errand.name);
    // An errand that is already done takes no step. Elapsed runs on across launches, so a restart
    // on the way does not extend the deadline.
    for (const double end = Elapsed() + seconds; !errand.isDone(); Inspect()) {
        if (Elapsed() >= end) return false;
        StepTowards(errand);
        // Moves game time on, without which the deadline might never come.
        game_->Wait(chance_.Range(0.3f, 0.9f));
    }
    return true;
}

bool Monkey::DropTaskIcon() {
    for (const Ref<TaskIconUiManager>& icon : Scenes::FindComponents<TaskIconUiManager>()) {
        if (!icon->IsPanelOpen()) continue;
        // The result says only that a drag was made, not that the game accepted it.
        game_->Drag(Driver::PointOf(icon->TaskIconDragPanelRef->object()), Driver::PointOf(*icon->TaskTargetAreaObj));
        return true;
    }
    return false;
}

void Monkey::StepTowards(const Errand& errand) {
    // Neither the first task nor the first level lets the player leave.
    if (OneIn(3) && DropTaskIcon()) return;
    if (OneIn(3) && LevelManager::Instance) return TapPiece();

    std::vector<ButtonState> buttons = game_->Buttons();
    // Taken out before any choice, so that the random pick below cannot quit the game either.
    std::erase_if(buttons, [](const ButtonState& button) { return button.Is("Popup::QuitGame"); });
    // Where several buttons answer to the same name, the shuffle gives each a chance. It must come
    // before FirstOf, whose result points into this vector.
    chance_.Shuffle(buttons);
    const ButtonState* button = FirstOf(errand.buttons, buttons);
    if (!button) button = FirstOf(kDismissals, buttons);
    // What no table foresees, such as the booster that a tutorial points at, is found by trying.
    if (!buttons.empty() && OneIn(button ? 12 : 5)) button = &chance_.Pick(buttons);
    // Typed before the tap, so that there is a name to confirm.
    if (button && button->Is("Keyboard::OkButtonPressed")) game_->Type("Kim");
    if (button) Trace(fmt::format("  {} ({})", button->path, button->action));
    // With no button chosen, a piece is tapped, or any point at all if there are no pieces.
    game_->Tap(button ? button->point : AnyPiece());
    if (game_->HasQuit()) Restart();
}

}  // namespace Corvella::Scripts
