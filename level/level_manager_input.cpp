// Which taps are accepted, and the timers that hold taps, falls and the out-of-moves test.

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "board/pieces/item.h"
#include "core/game_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/boost_settings.h"
#include "economy/counters/gui_counter.h"
#include "engine/base/time.h"
#include "level/boosters/boost_button.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

// Decides whether a tap on a piece becomes a move or an armed booster, and sets how long taps,
// falls and the out-of-moves test are held. This timer opens the tap gate once enough time has
// added up, so it has to be run regularly; ActivateItem shuts the gate with each tap it lets in,
// then either applies the booster or starts ActivateItemAndMatch. That routine asks CanFire before
// it spends a move. The other functions start timed holds on shared latches or work out their
// lengths.
void LevelManager::PlayerInputDelayTimer() {
    PlayerItemInputDelayCounter += Time::Delta();
    isPlayerItemInputAllowed = PLAYER_ITEM_INPUT_DELAY <= PlayerItemInputDelayCounter;
}

void LevelManager::ActivateItem(Item& itemMatching) {
    if (!isPlayerItemInputAllowed) return;
    // The delay starts over before the restrictions are tested, so a tap they turn away uses up
    // the gate as well.
    PlayerItemInputDelayCounter = 0;
    isPlayerItemInputAllowed = false;
    if (isInputRestrictedDueToBoosterOperations || isMatchLevelGridRestrictedToPlay) return;

    OnItemTouched(itemMatching);
    lastTouchPosition = itemMatching.object().Position();
    // An armed booster works even with no moves left and spends none; a plain tap needs at least
    // one.
    if (!GameManager::Instance->boostTypesGame.empty()) {
        ApplyArmedBooster(itemMatching);
    } else if (moves->GetValue() > 0) {
        StartRoutine(ActivateItemAndMatch(&itemMatching));
    }
}

void LevelManager::ApplyArmedBooster(Item& item) {
    // Only the first armed booster is used, and the whole list is cleared after it.
    const BoostType booster = GameManager::Instance->boostTypesGame.front();
    BoostButton::ProceedBoost(booster, &item);
    GameManager::Instance->boostTypesGame.clear();
    StartRoutine(HoldItemToFallDown(GetBoosterHoldWaitTime(booster)));
}

// Holds a bonus back while a bonus tutorial is still due. A refusal costs nothing, as it comes
// before SpendMove.
bool LevelManager::CanFire(const Item& item) const {
    if (!IsIdleBonus(&item)) return false;
    const PlayerProgressData& progress = *PlayerProgressData::Instance;
    const bool awaitsTutorial = progress.isSingleBonusTutorialShown() == -1 ||
                                (progress.isDoubleBonusTutorialShown() == -1 && field->isDoubleBonusNearbyFound());
    // Only a group can bring the tutorial about, so without one the player would be stuck.
    return !awaitsTutorial || !field->HasTappableGroup();
}

void LevelManager::RestrictInputOnMatchLevel(float WaitTime_) {
    const auto log = [this] {
        Log::Info(" 1111111111 isMatchLevelGridRestrictedToPlay = {}", bool(isMatchLevelGridRestrictedToPlay));
    };
    StartRoutine(isMatchLevelGridRestrictedToPlay.HoldFor(WaitTime_));
    log();
    DelayedCall(WaitTime_, log);
}

Routine LevelManager::UnrestrictBoosterInput(float WaitTime_) {
    return isInputRestrictedDueToBoosterOperations.HoldFor(WaitTime_);
}

float LevelManager::GetHoldWaitTime(const Item* FirstItem_, const Item* SecondItem_) {
    using enum BonusItemTypes;
    if (!FirstItem_ || !SecondItem_) return 0.4f;
    // Sorting the two types makes the order of the arguments irrelevant: Bomb with Rocket holds
    // for 3 seconds either way round, two Rockets for 1, and any other pair, like a missing
    // partner, for 0.4.
    const auto [weaker, stronger] = std::minmax(FirstItem_->bonus->type, SecondItem_->bonus->type);
    if (weaker == Rocket && stronger == Rocket) return 1;
    return weaker == Rocket && stronger == Bomb ? 3 : 0.4f;
}

float LevelManager::GetBoosterHoldWaitTime(BoostType boostType_) {
    return boostType_ == BoostType::Torpedo || boostType_ == BoostType::Pot ? 0.8f : 0.5f;
}

void LevelManager::DelayOutOfMoveCheckOnLastMove(float WaitTimer_) {
    // Counts on SpendMove having run already, so that zero here means the move being played is the
    // last.
    if (moves->GetValue() == 0) StartRoutine(IsLastMoveTapIsBoosterWaitTimer.HoldFor(WaitTimer_));
}

void LevelManager::DelayOutOfMoveCheckOnLastMoveBonusTap(const Item& itemMatching) {
    if (itemMatching.bonus) DelayOutOfMoveCheckOnLastMove(SetlastMoveBonusWaitForOutOfMove(itemMatching));
}

float LevelManager::SetlastMoveBonusWaitForOutOfMove(const Item& TempItem_) {
    const BonusItemTypes type = TempItem_.bonus ? TempItem_.bonus->type : BonusItemTypes::None;
    if (type == BonusItemTypes::None) return 2;
    // A Pinwheel on the last move puts off the loss for 6.5 seconds, other bonuses for 3.
    return type == BonusItemTypes::Pinwheel ? 6.5f : 3;
}

}  // namespace Corvella::Scripts
