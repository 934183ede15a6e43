/*
 * Answers taps on the HUD's buttons. Most handlers report the tap through Click, then hand over to
 * the manager that owns the popup, page or view to be shown. Where a condition can refuse the tap,
 * its place matters: checked before Click, a refused tap is silent and unlogged; checked after, it
 * still sounds and leaves a breadcrumb.
 */
#include "core/game_manager.h"
#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/daily/daily_bonus_manager.h"
#include "economy/global_manager.h"
#include "economy/hud/hud_controller.h"
#include "home/areas/area_page_manager.h"
#include "home/map/map_manager.h"
#include "home/map/map_ui_controller.h"

namespace Corvella::Scripts {

namespace {

void Click(const std::string& breadcrumb) {
    AnalyticsManager::LogBreadCrumbMessage(breadcrumb);
    PlaySound(Sound::ButtonClick);
}

// The flag belongs to the caller and is set before the line starts, so a second call with the same
// flag stays silent.
void SayOnce(bool& said, GRACEVOICEID line) {
    if (!std::exchange(said, true)) SoundBase::Instance->PlayGraceVoiceOver(line);
}

}  // namespace

void HudController::HeartPlusButtonClicked() {
    Click(fmt::format("MapHeartPlusButtonClickedHEARTS:{}", Hearts->GetValue()));
    // The tap is logged with the current heart count even when the inactive plus sign keeps the
    // shop closed.
    if (HeartPlusButtonObj->IsActiveSelf()) PopupManager::Instance->life_shop->Show();
}

void HudController::CoinPlusButtonClicked() {
    Click(fmt::format("SHOP_BUTTON:{}", Coins->GetValue()));
    PopupManager::Instance->coins_shop->Show();
    SayOnce(GlobalManager::Instance->isShopGraceVoicerPlayedOnceInSession, GRACEVOICEID::WEHAVECURATEDBESTOFFER);
}

void HudController::StarButtonClicked() {
    if (!GameManager::InMapScene()) return;
    Click(fmt::format("STAR_BUTTONCLICKED:{}", Coins->GetValue()));
    PopupManager::Instance->morestars->Show();
}

void HudController::SettingsButtonClicked() {
    if (!GameManager::InMapScene()) return;
    Click("SETTING_BUTTON_CLICKED:");
    PopupManager::Instance->Settings->Show();
}

void HudController::ShareButtonClicked() {
    Click("ShareButtonClicked");
    // A restricted menu still gets the click and breadcrumb, but neither the popup nor the voice
    // line, whose flag stays unspent for a later tap.
    if (IsMenuRestricted()) return;
    PopupManager::Instance->ShareGame->Show();
    SayOnce(GlobalManager::Instance->isShareGraceVoicerPlayedOnceInSession, GRACEVOICEID::LOVEDTHEGAMESHARE);
}

void HudController::BluePrintButtonClicked() {
    Click("BluePrintButtonClicked");
    MapUiController::Instance->SetVisiblityBluePrint(true);
}

void HudController::AreaButtonClicked() {
    Click("AreaButtonClicked");
    HideAllHudElements();
    AreaPageManager::Instance->ShowAreaPage(Record().CurrentAreaID(), false);
}

void HudController::CloseViewButtonPressed() {
    PlaySound(Sound::ButtonClick);
    MapManager::Instance->OldAreaCloseButtonClicked();
}

void HudController::ViewButtonClicked() {
    // The button works as a toggle: while the view is active, a press brings the HUD back and
    // skips the click, breadcrumb and analytics event below.
    if (isViewActive) return ShowAllHudElements();
    Click("ViewButtonClicked");
    SetViewActive(true);
    HideAllHudElements();
    AnalyticsManager::LogBasicEvent("MAP_EDIT_VIEW_CLICKED");
}

void HudController::DailyBonusDebugButton() { DailyBonusManager::Instance->ShowDailyBonus(); }

void HudController::HeartIncrementButton() { Hearts->IncrementValue(1); }

void HudController::HeartDecrementButton() {
    // Spending goes through the game manager, and CheckLife has to agree first.
    if (GameManager::Instance->CheckLife()) GameManager::Instance->SpendLife(1, false);
}

}  // namespace Corvella::Scripts
