// A move, from the accepted tap until the board is at rest.

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "core/sound/sound_base.h"
#include "economy/counters/gui_counter.h"
#include "engine/base/time.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

// Plays one move from start to finish. The tap is matched to its group, refused or paid for, and
// then blasts the group, makes a bonus or fires one; bonuses queued along the way fire next, and
// FinishMove waits for the board to settle. Refusals return before SpendMove and so are free. The
// moveRunning_ latch is held from just before the payment until the routine ends.
Routine LevelManager::ActivateItemAndMatch(Ref<Item> itemMatching) {
    TouchedBonusItem = FirstBonusItem = SecondBonusItem = nullptr;
    OnStartMove();

    const std::vector<Ref<Item>> group = GroupOf(*itemMatching);
    // A matchable piece without a group gets the refusal effect, while an unmatchable one that
    // cannot fire ends the tap silently.
    if (itemMatching->matchable && group.empty()) co_return RefuseLonePiece(*itemMatching);
    if (!itemMatching->matchable && !CanFire(*itemMatching)) co_return;

    const Latch::Hold running(moveRunning_);
    // Has to come before the effects, because the holds they start on the out-of-moves test apply
    // only when the counter already reads zero.
    SpendMove();
    if (group.empty()) {
        co_await FireBonus(itemMatching);
    } else if (itemMatching->bonusNum == 0) {
        BlastGroup(*itemMatching, group);
    } else {
        co_await MakeBonus(itemMatching, group);
    }
    co_await FireQueuedBonuses();
    co_await FinishMove();
}

void LevelManager::AddMatches() {
    const auto overlaps = [this](const Matches& group) {
        return std::ranges::find_first_of(group.items, matchedSquares) != group.items.end();
    };
    // A group sharing a piece with one already listed is dropped. With {A, B} listed, {B, C} is
    // left out and {D, E} is added.
    if (std::ranges::none_of(matches, overlaps)) matches.push_back({matchedSquares});
}

std::vector<Ref<Item>> LevelManager::GroupOf(const Item& item) {
    field->CheckMatches();  // Pieces have gone and landed since the last frame's scan.
    for (const Matches& group : matches) {
        // Compares addresses and returns a copy, so a later scan that rebuilds matches does not
        // disturb the group being played.
        if (std::ranges::count(group.items, &item, &Ref<Item>::get)) return group.items;
    }
    return {};
}

void LevelManager::SpendMove() {
    ++moveCounter;
    moves->DecrementValue(1);
    moves->AnimateScalingText();
}

void LevelManager::RefuseLonePiece(Item& item) {
    item.ShowEffect("ITEM_TAP_EFFECT");
    field->ShakeItemEffect(item);
    PlaySound(Sound::ItemNoMove);
}

void LevelManager::PlayBreakSound() {
    SoundBase& sound = *SoundBase::Instance;
    // Steps through the variations in turn: with three of them, index 2 is followed by 0. At least
    // one must exist, or the remainder would divide by zero.
    ItemBreakIndex = (ItemBreakIndex + 1) % std::ssize(sound.ItemBreakVariations);
    sound.PlayOneShot(sound.ItemBreakVariations[ItemBreakIndex], 1);
}

void LevelManager::BlastGroup(Item& tapped, const std::vector<Ref<Item>>& group) {
    PlayBreakSound();
    tapped.ShowEffect("ITEM_TAP_EFFECT");
    for (const Ref<Item>& piece : group) {
        // Breaking an earlier piece also hits its surroundings, which may already have taken this
        // one.
        if (!piece->object().IsActive()) continue;
        piece->ShowEffect("ItemBreakEffect_NoDelay");
        piece->DestroyItemStart({.destroyAround = true});
    }
}

Routine LevelManager::FireQueuedBonuses() {
    // The queue can grow, or be emptied, during a wait.
    for (std::size_t i = 0; i < destroyingBonusesList.size(); ++i) {
        // Read by index and copied, because a push during the wait can move the list's storage.
        const Ref<Item> queued = destroyingBonusesList[i];
        if (!IsIdleBonus(queued)) continue;
        queued->bonus->ActivateBonus(false);
        co_await Seconds(0.8f);
    }
    destroyingBonusesList.clear();
}

Routine LevelManager::FinishMove() {
    OnAfterMove();
    // Gives the falls one fixed step to begin; otherwise the next test could find nothing falling
    // and pass too early.
    co_await Seconds(Time::kFixedStep);
    co_await While([this] { return field->IsAnyItemFalling(); });
    // Target copies may still be in the air after the last piece has landed.
    co_await While([this] { return AreTargetsFlying(); });
    ++moveAfterCounter;
    co_await Seconds(0.4f);
    FinishDestroy();
}

void LevelManager::FinishDestroy() {
    field->FallAndGenerateItems();
    destroyingBonusesList.clear();
}

void LevelManager::PlayMatchVoiceOver(bool isForceFullPlay_) {
    // An unforced call is swallowed until the gap is used up. With a minimum of 3, three calls
    // only count and the fourth speaks; a forced call speaks at once, and both reset the count.
    if (!isForceFullPlay_ && MatchBlastVoiceOverMovesGapCount < MatchBlastVoiceOverMinMovesCount) {
        ++MatchBlastVoiceOverMovesGapCount;
        return;
    }
    // The almost-there line replaces the usual one a single time, with fewer than six target
    // pieces to go and at least four moves left.
    if (!isVoiceOverPlayedOnce && areObjectivesAboutToComplete() && moves->GetValue() >= 4) {
        isVoiceOverPlayedOnce = true;
        SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::YOUAREALMOSTTHERE);
    } else {
        SoundBase::Instance->PlayMatchBlastVoiceOver();
    }
    Log::Info("PlayMatchBlastVoiceOver **********");
    MatchBlastVoiceOverMovesGapCount = 0;
}

}  // namespace Corvella::Scripts
