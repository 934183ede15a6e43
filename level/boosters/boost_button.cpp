/*
 * Runs a booster button in two modes that share one saved count. Before a level, SpendBoost
 * toggles a choice, and SpendIfSelected later takes the booster and queues its pieces in
 * GameManager. During a level, SpendBoostGame arms the button, which pays at once; then either
 * ProceedBoost uses the booster or RefundArmed gives it back, and both end in Unselect, which
 * undoes the armed look. The static armed_ is shared by the buttons, so arming one first refunds
 * another. Counts are written to the player's record and read back from it.
 */
#include "level/boosters/boost_button.h"

#include "core/game_manager.h"
#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/boost_settings.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "economy/global_manager.h"
#include "engine/base/enum_names.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/boosters/boost_effects.h"
#include "level/boosters/boost_panel.h"
#include "level/boosters/boost_shop.h"
#include "level/hud/background_blackout_handler.h"
#include "level/hud/game_ui_manager.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

namespace {

int Stored(BoostType type) { return PlayerProgressData::GetBoosterValueInPlayerProgress(NameOf(type)); }

bool BoardTakesBoosters() {
    const GameState state = LevelManager::Instance->GetGameState();
    return state == GameState::Playing || state == GameState::Tutorial;
}

// Keeps the blackout, the selected flag and the settings button in step, as Arm and Unselect both
// go through here.
void ShowArmedState(bool armed) {
    BackgroundBlackoutHandler::instance->SetBlackOut(armed ? BLACKOUT::BOOSTER_USE : BLACKOUT::NORMAL);
    GameManager::Instance->isGameplayBoosterSelected = armed;
    GameUiManager::Instance->SetSettingButtonVisiblity(!armed);
}

}  // namespace

void BoostButton::Describe(Type<BoostButton>& type) {
    type.Field("boostType", &BoostButton::boostType)
        .Field("guiCounter", &BoostButton::guiCounter)
        .Field("BoosterUnlockMessageText", &BoostButton::BoosterUnlockMessageText)
        .Field("icon", &BoostButton::icon)
        .Field("lockObject", &BoostButton::lockObject)
        .Field("OnZeroCount", &BoostButton::OnZeroCount)
        .Field("OnMoreThanZeroCount", &BoostButton::OnMoreThanZeroCount)
        .Field("OnSelected", &BoostButton::OnSelected)
        .Field("OnUnSelected", &BoostButton::OnUnSelected)
        .Field("ButtonPressInterval", &BoostButton::ButtonPressInterval)
        .Operation("SpendBoost", &BoostButton::SpendBoost)
        .Operation("SpendBoostGame", &BoostButton::SpendBoostGame)
        .Operation("Unlock", &BoostButton::Unlock);
}

void BoostButton::OnStart() {
    // IsOpen reads openLevel through parameters, so this has to come first.
    parameters = &BoostSettings::Load().Of(boostType);
    if (!IsOpen()) Lock();
    // Arm scales up from this value and Unselect returns to it, so it is taken before a pulse can
    // change the icon.
    originalScale_ = icon->object().LocalScale();
    ShowLockMessage(false);
}

// Gifts and purchases can change the record while the button is showing.
void BoostButton::OnUpdate() {
    // The comparison is with lastStored_ and not with count, or a lent count would be overwritten
    // on the next update.
    if (lastStored_ != Stored(boostType)) UpdateCount();
}

void BoostButton::SetCount(int value) {
    // The false replaces the saved number, where BoostShop passes true to add to it. A negative
    // value is saved as 0.
    PlayerProgressData::SaveBoosterValueInPlayerProgress(NameOf(boostType), std::max(value, 0), false);
    UpdateCount();
}

void BoostButton::UpdateCount() {
    count = lastStored_ = Stored(boostType);
    UpdateText();
}

void BoostButton::UpdateText() {
    (count > 0 ? OnMoreThanZeroCount : OnZeroCount)();
    guiCounter->SetNumber(count);
}

bool BoostButton::IsOpen() const {
    const int level = LevelManager::Instance ? LevelManager::Instance->levelNum : Record().MatchLevelNum();
    return level >= parameters->openLevel;
}

void BoostButton::Unlock() {
    // The level is checked again, so a call that comes too early leaves the lock in place.
    if (IsOpen()) SetLocked(false);
}

void BoostButton::SetLocked(bool locked) {
    lockObject->SetActive(locked);
    icon->object().SetActive(!locked);
}

void BoostButton::SetSelected(bool on) {
    selected = on;
    (on ? OnSelected : OnUnSelected)();
}

std::string BoostButton::LockMessage(std::string_view key) const {
    return fmt::format("{} {}", Translate(key), parameters->openLevel);
}

void BoostButton::ShowLockMessage(bool shown) {
    if (!BoosterUnlockMessageText) return;
    BoosterUnlockMessageText->SetEnabled(shown);
    // Without this, the timer of an earlier press would cut the new message short: after presses
    // at 0 and 2 seconds, the text would vanish at 2.5 instead of 4.5.
    Stop(lockMessageEnd_);
    if (!shown) return;
    BoosterUnlockMessageText->SetText(LockMessage("theboosterwill"));
    lockMessageEnd_ = CallAfter(2.5f, [this] { BoosterUnlockMessageText->SetEnabled(false); });
}

void BoostButton::SpendBoost() {
    PlaySound(Sound::ButtonClick);
    ShowLockMessage(IsLocked());
    if (IsLocked()) return;
    // A choice can be taken back even when the count has dropped to zero meanwhile. Nothing is
    // paid at this point.
    if (selected || count > 0) return SetSelected(!selected);
    OpenShop();
}

void BoostButton::SpendIfSelected() {
    // The exchange clears the choice, so a second call spends nothing. With a count of 3 and
    // countItems of 2, the record goes to 2 and boostType is queued twice.
    if (!std::exchange(selected, false) || count <= 0) return;
    SetCount(count - 1);
    auto& queued = GameManager::Instance->boostTypes;
    queued.insert(queued.end(), parameters->countItems, boostType);
}

void BoostButton::SpendBoostGame() {
    // Random is used up within Arm, so no armed state is left to catch a second press; the press
    // interval does that instead.
    if (!BoardTakesBoosters() || (boostType == BoostType::Random && !isAllowedToPressButton)) return;
    if (IsLocked()) {
        PlaySound(Sound::ButtonClick);
        return object().GetInParents<BoostPanel>()->ShowBoosterLockMessage(LockMessage("continueplaying.."));
    }

    // This must be read before the refund, which clears selected. Pressing the armed button thus
    // cancels it, while pressing another one switches: an armed Hammer gets its booster back, then
    // the new button is armed or opens the shop.
    const bool wasArmed = selected;
    RefundArmed();
    if (wasArmed) return;
    if (count > 0) return Arm();
    OpenShop();
}

void BoostButton::Arm() {
    isAllowedToPressButton = false;
    CallAfter(ButtonPressInterval, [this] { isAllowedToPressButton = true; });
    // The booster is paid for on arming, so every way out that does not use it has to go through
    // RefundArmed.
    SetCount(count - 1);
    armed_ = this;
    GameManager::Instance->boostTypesGame = {boostType};
    SetSelected(true);

    ShowArmedState(true);
    PlaySound(Sound::BottomBoosterButtonClick);
    Animate(*icon).Scale(originalScale_ * 1.1f, 0.5f).Looping(Loop::PingPong);
    GameUiManager::Instance->ShowBoosterIntroTopHudPanel(icon->sprite, GetTitleString(), GetDescriptionString());
    // This comes last because ProceedBoost ends in Unselect, which has to find the whole armed
    // state in place to undo it.
    if (boostType == BoostType::Random) ProceedBoost(boostType, nullptr);
}

void BoostButton::Unselect() {
    Log::Info("UNSELECT BOOST TYPE{}", NameOf(boostType));
    armed_ = nullptr;
    GameManager::Instance->boostTypesGame.clear();
    ShowArmedState(false);
    PlaySound(Sound::ButtonClick);
    GameUiManager::Instance->HideBoosterIntroTopHudPanel();
    SetSelected(false);
    // The pulse loops without an end, so it is stopped here and the scale it had reached is put
    // right.
    StopTweens(icon->object());
    icon->object().SetLocalScale(originalScale_);
}

void BoostButton::RefundArmed() {
    if (!armed_) return;
    // The sum starts from the record, not from count. Unselect then empties armed_, so a repeated
    // call gives nothing more.
    armed_->SetCount(Stored(armed_->boostType) + 1);
    armed_->Unselect();
}

void BoostButton::ProceedBoost(BoostType type, Item* item) {
    ApplyBoost(type, item);
    // The booster was paid for in Arm, so the armed state ends without a refund.
    if (armed_) armed_->Unselect();
}

void BoostButton::OpenShop() {
    PopupManager::Instance->boostShop->Show().As<BoostShop>()->SetBoost(*parameters, *icon);
}

void BoostButton::ActivateBoostIcon() {
    const Ref<Canvas> canvas = object().GetOrAdd<Canvas>();
    canvas->layer = SortingLayer("Popups");
    canvas->order = 1;
}

void BoostButton::DeactivateBoostIcon() {
    if (const Ref<Canvas> canvas = object().Get<Canvas>()) canvas->Remove();
}

std::string BoostButton::GetTitleString() const { return GlobalManager::Instance->GetBoostTitleString(boostType); }

std::string BoostButton::GetDescriptionString() const {
    return GlobalManager::Instance->GetBoostDescriptionString(boostType);
}

}  // namespace Corvella::Scripts
