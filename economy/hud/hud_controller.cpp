#include "economy/hud/hud_controller.h"

#include "core/game_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/menu/level_selection_manager.h"
#include "economy/menu/menu_bottom_tab_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "home/map/ftue_button_controller.h"
#include "home/tasks/todo_tasks_ui_controller.h"

namespace Corvella::Scripts {

namespace {

constexpr Vec2 kTopBarExit{0, 200};
constexpr Vec2 kSideExit{400, 0};
constexpr Vec2 kOptionPanelRise{0, 275};
constexpr int kShopPage = 4;
constexpr int kLastLevelWithArrow = 10;

}  // namespace

void HudController::Describe(Type<HudController>& type) {
    using Hud = HudController;
    type.Field("TopHudRootObj", &Hud::TopHudRootObj)
        .Field("CanvasHUD", &Hud::CanvasHUD)
        .Field("HudArtObjs", &Hud::HudArtObjs)
        .Field("HudItems", &Hud::HudItems)
        .Field("Hearts", &Hud::Hearts)
        .Field("Coins", &Hud::Coins)
        .Field("Stars", &Hud::Stars)
        .Field("HeartPlusButtonObj", &Hud::HeartPlusButtonObj)
        .Field("CoinPlusButtonObj", &Hud::CoinPlusButtonObj)
        .Field("HeartIconTransform", &Hud::HeartIconTransform)
        .Field("CoinsIconTransform", &Hud::CoinsIconTransform)
        .Field("StarsIconTransform", &Hud::StarsIconTransform)
        .Field("LevelButtonTransform", &Hud::LevelButtonTransform)
        .Field("TodoTaskCountText", &Hud::TodoTaskCountText)
        .Field("TaskButtonObj", &Hud::TaskButtonObj)
        .Field("LevelButtonObj", &Hud::LevelButtonObj)
        .Field("ShareButtonObj", &Hud::ShareButtonObj)
        .Field("BluePrintButtonObj", &Hud::BluePrintButtonObj)
        .Field("AreaButtonObj", &Hud::AreaButtonObj)
        .Field("ViewButtonObj", &Hud::ViewButtonObj)
        .Field("OfferButtonsObj", &Hud::OfferButtonsObj)
        .Field("OptionPanelObj", &Hud::OptionPanelObj)
        .Field("FTUE_TaskButton_Template", &Hud::FTUE_TaskButton_Template)
        .Field("ArrowObj", &Hud::ArrowObj)
        .Field("LevelButtonEffect", &Hud::LevelButtonEffect)
        .Field("DebugButtonObj", &Hud::DebugButtonObj)
        .Field("WhiteFaderObj", &Hud::WhiteFaderObj)
        .Field("PlayButtonArrowObj", &Hud::PlayButtonArrowObj)
        .Field("PlayButtonTutorialObj", &Hud::PlayButtonTutorialObj)
        .Field("ViewButtonStatusObj", &Hud::ViewButtonStatusObj)
        .Field("TravelTime", &Hud::TravelTime)
        .Operation("RefreshHudEverything", &Hud::RefreshHudEverything)
        .Operation("HeartPlusButtonClicked", &Hud::HeartPlusButtonClicked)
        .Operation("CoinPlusButtonClicked", &Hud::CoinPlusButtonClicked)
        .Operation("StarButtonClicked", &Hud::StarButtonClicked)
        .Operation("SettingsButtonClicked", &Hud::SettingsButtonClicked)
        .Operation("LevelButtonPressed", &Hud::LevelButtonPressed)
        .Operation("TaskButtonPressed", &Hud::TaskButtonPressed)
        .Operation("ShareButtonClicked", &Hud::ShareButtonClicked)
        .Operation("BluePrintButtonClicked", &Hud::BluePrintButtonClicked)
        .Operation("AreaButtonClicked", &Hud::AreaButtonClicked)
        .Operation("CloseViewButtonPressed", &Hud::CloseViewButtonPressed)
        .Operation("ViewButtonClicked", &Hud::ViewButtonClicked)
        .Operation("PreviewDebugButton", &Hud::PreviewDebugButton)
        .Operation("DailyBonusDebugButton", &Hud::DailyBonusDebugButton)
        .Operation("HeartIncrementButton", &Hud::HeartIncrementButton)
        .Operation("HeartDecrementButton", &Hud::HeartDecrementButton);
}

void HudController::OnCreate() {
    Instance = this;
    LevelSelectRef = object().Get<LevelSelectionManager>();
    SetDebugButtonsVisiblity(false);
    RecordSlides();
}

void HudController::OnStart() {
    RefreshHearts();
    Hearts->OnChangeValue.Subscribe(this, [this](int) { RefreshHearts(); });
    if (GameManager::InGameplayScene()) {
        ReduceToCoins();
    } else {
        TodoTasksUiController::Instance->OnTodoTaskAdded.Subscribe(this, &HudController::TodoTaskListUpdated);
    }
}

void HudController::ReduceToCoins() {
    for (const Ref<Object>& art : HudArtObjs) art->SetActive(false);
    for (const Ref<Object>& item : HudItems) item->SetActive(item == HudItems[kCoinItem]);
    CanvasHUD->layer = SortingLayer("Popups");
    TakeHudOutSideTheScreen();
}

void HudController::RecordSlides() {
    const auto leaving = [](Ref<Object> target, Vec2 exit) {
        return Slide{target, target->AnchoredPosition(), target->AnchoredPosition() + exit};
    };
    topBar_ = leaving(TopHudRootObj, kTopBarExit);
    if (GameManager::InGameplayScene()) return;

    screenItems_ = {leaving(TaskButtonObj, -kSideExit),  leaving(LevelButtonObj, kSideExit),
                    leaving(ShareButtonObj, -kSideExit), leaving(BluePrintButtonObj, -kSideExit),
                    leaving(AreaButtonObj, -kSideExit),  leaving(OfferButtonsObj, kSideExit)};
    const Vec2 lowered = OptionPanelObj->AnchoredPosition();
    optionPanel_ = {OptionPanelObj, lowered + kOptionPanelRise, lowered};
}

void HudController::RefreshHearts() {
    HeartPlusButtonObj->SetActive(Hearts->GetValue() < GameSettings::Load().CapOfLife);
}

void HudController::TodoTaskListUpdated(int TaskCount_) { TodoTaskCountText->SetNumber(TaskCount_); }

void HudController::PageChangeConfiguration(int pageID_) { CoinPlusButtonObj->SetActive(pageID_ != kShopPage); }

void HudController::ChangeHeartCanvasLayer(bool isTopLayer) {
    const Ref<Canvas> canvas = HudItems[kStarItem]->GetOrAdd<Canvas>();
    canvas->layer = SortingLayer("Defaults");
    canvas->order = 12;
    if (!isTopLayer) canvas->Remove();
}

void HudController::Move(const Slide& slide, bool inside) {
    Animate(*slide.target).AnchoredMove(inside ? slide.inside : slide.outside, TravelTime);
}

void HudController::TakeHudOutSideTheScreen() {
    Move(topBar_, false);
    if (MenuBottomTabManager::Instance) MenuBottomTabManager::Instance->TakeHudOutSideTheScreen();
    if (GameManager::InGameplayScene()) TopHudRootObj->SetActive(false);
}

void HudController::TakeHudInsideTheScreen() {
    if (GameManager::InGameplayScene()) TopHudRootObj->SetActive(true);
    Move(topBar_, true);
    if (MenuBottomTabManager::Instance) MenuBottomTabManager::Instance->TakeHudInsideTheScreen();
}

void HudController::SlideScreenItems(bool inside) {
    for (const Slide& item : screenItems_) Move(item, inside);
}

void HudController::HideAllHudElements() {
    PlaySound(Sound::ChatBoxAppear, 0.5f);
    TakeHudOutSideTheScreen();
    TakeScreenItemsOutSideTheScreen();
    // Outside the clean view it would bring the HUD back in the middle of a decoration or a preview.
    ViewButtonObj->SetActive(isViewActive);
}

void HudController::ShowAllHudElements() {
    PlaySound(Sound::ChatBoxAppear, 0.5f);
    TakeHudInsideTheScreen();
    TakeScreenItemsInsideTheScreen();
    ResetViewButtonStatus();
}

void HudController::ShowOptionDecorPanel() {
    HideAllHudElements();
    Move(optionPanel_, true);
}

void HudController::HideOptionDecorPanel() { Move(optionPanel_, false); }

void HudController::ResetViewButtonStatus() {
    ViewButtonObj->SetActive(true);
    SetViewActive(false);
}

void HudController::SetViewActive(bool active) {
    isViewActive = active;
    ViewButtonStatusObj[0]->SetActive(!active);
    ViewButtonStatusObj[1]->SetActive(active);
}

void HudController::Shake(Object& target) { Animate(target).Shake({3, 3}, 1, 50); }
void HudController::ShakeHeartHUD() { Shake(*HudItems[kHeartItem]); }
void HudController::ShakeCoinHUD() { Shake(*HudItems[kCoinItem]); }
void HudController::ShakeStarHUD() { Shake(*HudItems[kStarItem]); }

void HudController::ShakeLevelButton() {
    if (LevelButtonObj) Shake(*LevelButtonObj);
}

void HudController::IncrementLevelNumberWithEffect() {
    LevelButtonEffect->SetActive(true);
    ShakeLevelButton();
    PlaySound(Sound::Moves_Booster_Conver);
    LevelSelectRef->SetLevelButtonLevelText(Record().MatchLevelNum());
}

void HudController::ShowMainMenuTaskButtonFTUE() {
    AnalyticsManager::LogBreadCrumbMessage("ShowMainMenuTaskButtonFTUE");
    TaskFTUEobj = Instantiate(*FTUE_TaskButton_Template, TaskButtonObj);
    TaskFTUEobj->SetAnchoredPosition({});
    TaskFTUEobj->Get<FtueButtonController>()->ConfigureFtueButton(*TaskButtonObj);
}

void HudController::ShowArrowAsReminder() {
    ArrowObj->SetActive(true);
    CallAfter(2, [this] { ArrowObj->SetActive(false); });
}

void HudController::ShowPlayButtonArrowReminder() {
    if (Record().MatchLevelNum() <= kLastLevelWithArrow) PlayButtonArrowObj->SetActive(true);
}

void HudController::ShowPlayButtonTutorial() {
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::LETSPLAYPUZZLE);
    PlayButtonTutorialObj->SetActive(true);
}

void HudController::ShowWhiteScreenFadeIn() { StartRoutine(FlashWhite()); }

Routine HudController::FlashWhite() {
    WhiteFaderObj->SetActive(true);
    co_await Finished(Animate(*WhiteFaderObj).Fade(1, 1));
    co_await Finished(Animate(*WhiteFaderObj).Fade(0, 1).After(0.3f));
    WhiteFaderObj->SetActive(false);
}

void HudController::SetDebugButtonsVisiblity(bool Status_) {
    if (DebugButtonObj) DebugButtonObj->SetActive(Status_);
}

}  // namespace Corvella::Scripts
