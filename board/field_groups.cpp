/*
 * Finds groups of pieces and decides whether the player can still move. CheckMatches rebuilds the
 * level manager's list of matches, which HasTappableGroup, IsDead and ChooseAITap read, so their
 * answers are as old as its last run. CheckNoMatch polls IsDead and reports a lasting dead end,
 * while AIPlay taps pieces by itself.
 */
#include "board/field.h"

#include "board/pieces/color_component.h"
#include "board/pieces/item.h"
#include "core/utils/linq_utils.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

/// Groups are looked for again only when something that decides them has changed, which is rare among frames.
bool Field::TakeGroupChanges() {
    bool changed = false;
    for (int index = 0; index < std::ssize(scanned_); ++index) {
        const Item* item = GetItemOrOverlap(GetPosition(index));
        const ScannedCell now = item && item->CanJoinGroup() ? ScannedCell{item, item->GetColor()} : ScannedCell{};
        // There is no early exit, since each cell must be stored for the next comparison. The
        // piece is compared as well as the colour, so a new piece of the same colour counts as a
        // change.
        changed |= now != scanned_[index];
        scanned_[index] = now;
    }
    return changed;
}

void Field::CheckMatches(int matchAmount) {
    LevelManager& manager = *LevelManager::Instance;
    manager.matches.clear();
    for (Item* item : items) {
        if (item && item->CanJoinGroup() && item->CheckMatches() >= matchAmount) manager.AddMatches();
    }
}

/// Breaks up the groups of a fresh board that would earn a bonus. With few colours some may be left.
void Field::CorrectMatches() {
    constexpr int kMostPasses = 20;
    const auto isTooLucky = [](const Item& item) { return item.bonusNum != 0 && !item.premadeFromEditor; };
    CheckMatches();
    for (int pass = 0; pass < kMostPasses; ++pass) {
        const Items lucky = GetItemsWhere(isTooLucky);
        if (lucky.empty()) return;
        // Recolouring can join a piece to another group, so the board is checked again after each
        // pass, and the pass limit ends a search that does not settle.
        for (Item* item : lucky) item->colorComponent.front()->RandomizeColor();
        CheckMatches();
    }
}

bool Field::HasTappableGroup() const {
    return std::ranges::any_of(LevelManager::Instance->matches,
                               [](const Matches& group) { return std::ranges::any_of(group.items, &Item::touchable); });
}

bool Field::HasTappableBonus() const {
    return std::ranges::any_of(items, [](const Item* item) { return item && item->bonus && item->touchable; });
}

bool Field::IsDead() const {
    return LevelManager::Instance->GetGameState() == GameState::Playing && !HasTappableGroup() && !HasTappableBonus();
}

/// Jelly can wall the refill out until no two tiles touch, and then no new colours would help.
bool Field::CouldFormGroup() const {
    const auto isTile = [](const Item* item) { return item && item->matchable; };
    return std::ranges::any_of(items, [&](const Item* item) {
        // Colours are ignored: one touchable tile with one matchable neighbour is enough.
        return isTile(item) && item->touchable && std::ranges::any_of(GetItemsCross(*item), isTile);
    });
}

Routine Field::CheckNoMatch() {
    constexpr float kInterval = 0.5f;
    constexpr int kConfirmations = 5;
    for (int streak = 0;;) {
        streak = IsDead() ? streak + 1 : 0;
        // Fires at the sixth dead reading in a row, at least 2.5 s after the first; a single live
        // reading starts the count over.
        if (streak > kConfirmations) {
            LevelManager::Instance->CheckNoMatches();
            streak = 0;
        }
        co_await Seconds(kInterval);
        // Lets falls and flights end before a suspected dead end is read again.
        if (streak > 0)
            co_await While([this] { return IsAnyItemFalling() || LevelManager::Instance->AreTargetsFlying(); });
    }
}

void Field::SetAI(bool on) {
    if (on == AI()) return;
    Stop(ai);
    if (on) ai = StartRoutine(AIPlay());
}

Routine Field::AIPlay() {
    for (;;) {
        if (const Ref<Item> choice = ChooseAITap()) choice->ActivateItem();
        co_await Seconds(0.5f);
        const GameState state = LevelManager::Instance->GetGameState();
        if (state == GameState::Prefailed || state == GameState::PreWin) LevelManager::Instance->RestartLevel();
    }
}

/// Any bonus, or else one of the two largest groups.
Ref<Item> Field::ChooseAITap() const {
    Items choices = GetItemsWhere([](const Item& item) { return item.bonus && item.touchable; });
    // A copy, so that sorting and cutting it leave the manager's list as it is. Groups of 3, 7 and
    // 5 become 7 and 5, and one of those two is drawn.
    std::vector<Matches> groups = LevelManager::Instance->matches;
    if (choices.empty() && !groups.empty() && LevelManager::Instance->GetGameState() == GameState::Playing) {
        std::ranges::stable_sort(groups, std::greater(), [](const Matches& group) { return group.items.size(); });
        groups.resize(std::min<std::size_t>(groups.size(), 2));
        choices = LinqUtils::NextRandom(groups).items;
        std::erase_if(choices, std::not_fn(&Item::touchable));
    }
    return choices.empty() ? nullptr : LinqUtils::NextRandom(choices);
}

}  // namespace Corvella::Scripts
