/*
 * Runs the top bar with its counters and, outside gameplay, the surrounding buttons, the option
 * panel and the clean view. OnCreate records where the sliding parts stand and where they go when
 * they leave, and the slides later move them between those positions. OnStart then connects the
 * heart counter and either follows the to-do list or, in gameplay, reduces the bar to its coins.
 * HideAllHudElements and ShowAllHudElements are a pair that covers the bar, the bottom tabs, the
 * side buttons and the view button.
 */
#include "economy/hud/hud_controller.h"

#include "core/game_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "economy/counters/gui_counter.h"
#include "economy/menu/menu_bottom_tab_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/canvas.h"

namespace Corvella::Scripts {

namespace {

constexpr Vec2 kTopBarExit{0, 200};
constexpr Vec2 kOptionPanelRise{0, 275};
constexpr int kShopPage = 4;
constexpr int kLastLevelWithArrow = 10;

}  // namespace

void HudController::Describe(Type<HudController>& type) {
    using Hud = HudController;
    type.Extends<HomeButtons>()
        .Field("TopHudRootObj", &Hud::TopHudRootObj)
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
        .Field("BluePrintButtonObj", &Hud::BluePrintButtonObj)
        .Field("AreaButtonObj", &Hud::AreaButtonObj)
        .Field("ViewButtonObj", &Hud::ViewButtonObj)
        .Field("OfferButtonsObj", &Hud::OfferButtonsObj)
        .Field("OptionPanelObj", &Hud::OptionPanelObj)
        .Field("WhiteFaderObj", &Hud::WhiteFaderObj)
        .Field("PlayButtonArrowObj", &Hud::PlayButtonArrowObj)
        .Field("PlayButtonTutorialObj", &Hud::PlayButtonTutorialObj)
        .Field("ViewButtonStatusObj", &Hud::ViewButtonStatusObj)
        .Operation("RefreshHudEverything", &Hud::RefreshHudEverything)
        .Operation("HeartPlusButtonClicked", &Hud::HeartPlusButtonClicked)
        .Operation("CoinPlusButtonClicked", &Hud::CoinPlusButtonClicked)
        .Operation("StarButtonClicked", &Hud::StarButtonClicked)
        .Operation("SettingsButtonClicked", &Hud::SettingsButtonClicked)
        .Operation("ShareButtonClicked", &Hud::ShareButtonClicked)
        .Operation("BluePrintButtonClicked", &Hud::BluePrintButtonClicked)
        .Operation("AreaButtonClicked", &Hud::AreaButtonClicked)
        .Operation("CloseViewButtonPressed", &Hud::CloseViewButtonPressed)
        .Operation("ViewButtonClicked", &Hud::ViewButtonClicked)
        .Operation("DailyBonusDebugButton", &Hud::DailyBonusDebugButton)
        .Operation("HeartIncrementButton", &Hud::HeartIncrementButton)
        .Operation("HeartDecrementButton", &Hud::HeartDecrementButton);
}

void HudController::OnCreate() {
    Instance = this;
    // Recorded before the early return because gameplay slides the bar too. The buttons and the
    // option panel stay unrecorded there, so ShowOptionDecorPanel needs a scene outside gameplay.
    topBar_ = Leaving(TopHudRootObj, kTopBarExit);
    if (GameManager::InGameplayScene()) return;
    SetUpButtons();
    // Comes after SetUpButtons, which assigns the list anew and would drop these items.
    screenItems_.insert(screenItems_.end(), {Leaving(BluePrintButtonObj, kLeftExit), Leaving(AreaButtonObj, kLeftExit),
                                             Leaving(OfferButtonsObj, kRightExit)});
    // The panel starts lowered, so unlike the other parts its current place is the outside one:
    // from y = -275 it would rise to y = 0.
    const Vec2 lowered = OptionPanelObj->AnchoredPosition();
    optionPanel_ = {OptionPanelObj, lowered + kOptionPanelRise, lowered};
}

void HudController::OnStart() {
    // Sets the button for the starting value; the subscription handles later changes.
    RefreshHearts();
    Hearts->OnChangeValue.Subscribe(this, [this](int) { RefreshHearts(); });
    if (GameManager::InGameplayScene()) {
        ReduceToCoins();
    } else {
        FollowTodoList();
    }
}

// The final call also deactivates the bar, so the coins stay hidden in gameplay until
// TakeHudInsideTheScreen.
void HudController::ReduceToCoins() {
    for (const Ref<Object>& art : HudArtObjs) art->SetActive(false);
    for (const Ref<Object>& item : HudItems) item->SetActive(item == HudItems[kCoinItem]);
    CanvasHUD->layer = SortingLayer("Popups");
    TakeHudOutSideTheScreen();
}

void HudController::RefreshHearts() {
    // With a cap of 5 the button shows at 4 hearts and is gone at 5.
    HeartPlusButtonObj->SetActive(Hearts->GetValue() < GameSettings::Load().CapOfLife);
}

void HudController::PageChangeConfiguration(int pageID_) { CoinPlusButtonObj->SetActive(pageID_ != kShopPage); }

// Despite its name this works on the star item. The canvas is fetched or created in both cases, so
// there is one to remove when the item goes back to its normal layer.
void HudController::ChangeHeartCanvasLayer(bool isTopLayer) {
    const Ref<Canvas> canvas = HudItems[kStarItem]->GetOrAdd<Canvas>();
    canvas->layer = SortingLayer("Defaults");
    canvas->order = 12;
    if (!isTopLayer) canvas->Remove();
}

void HudController::TakeHudOutSideTheScreen() {
    Move(topBar_, false);
    if (MenuBottomTabManager::Instance) MenuBottomTabManager::Instance->TakeHudOutSideTheScreen();
    if (GameManager::InGameplayScene()) TopHudRootObj->SetActive(false);
}

void HudController::TakeHudInsideTheScreen() {
    // Reactivated before the slide, the reverse of the order when leaving, so that the motion
    // starts on an active bar.
    if (GameManager::InGameplayScene()) TopHudRootObj->SetActive(true);
    Move(topBar_, true);
    if (MenuBottomTabManager::Instance) MenuBottomTabManager::Instance->TakeHudInsideTheScreen();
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

// Lowers the panel only; the HUD hidden by ShowOptionDecorPanel needs a separate
// ShowAllHudElements.
void HudController::HideOptionDecorPanel() { Move(optionPanel_, false); }

void HudController::ResetViewButtonStatus() {
    ViewButtonObj->SetActive(true);
    SetViewActive(false);
}

// Exactly one of the two icons is switched on by each call.
void HudController::SetViewActive(bool active) {
    isViewActive = active;
    ViewButtonStatusObj[0]->SetActive(!active);
    ViewButtonStatusObj[1]->SetActive(active);
}

// HudItems must begin with hearts, coins and stars, because these indices come from the Item enum.
void HudController::ShakeHeartHUD() { Shake(*HudItems[kHeartItem]); }
void HudController::ShakeCoinHUD() { Shake(*HudItems[kCoinItem]); }
void HudController::ShakeStarHUD() { Shake(*HudItems[kStarItem]); }

void HudController::ShowPlayButtonArrowReminder() {
    // Level 10 still gets the arrow, level 11 does not.
    if (Record().MatchLevelNum() <= kLastLevelWithArrow) PlayButtonArrowObj->SetActive(true);
}

void HudController::ShowPlayButtonTutorial() {
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::LETSPLAYPUZZLE);
    PlayButtonTutorialObj->SetActive(true);
}

void HudController::ShowWhiteScreenFadeIn() { StartRoutine(FlashWhite()); }

// Each fade is awaited before the next step, so the fader stays active from the start of the first
// fade until the second has ended.
Routine HudController::FlashWhite() {
    WhiteFaderObj->SetActive(true);
    co_await Finished(Animate(*WhiteFaderObj).Fade(1, 1));
    co_await Finished(Animate(*WhiteFaderObj).Fade(0, 1).After(0.3f));
    WhiteFaderObj->SetActive(false);
}

}  // namespace Corvella::Scripts
