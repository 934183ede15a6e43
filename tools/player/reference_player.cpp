/*
 * Plays one level from loading to its result through the driver. Open prepares the save record and
 * the random seed and then loads the scene; PlayOut repeats a cycle of waiting for the board to
 * rest, tapping the piece that the appraiser picks and watching the move counter. The turn test
 * and the choice are static, so they also work without a player object.
 */
#include "tools/player/reference_player.h"

#include "board/field.h"
#include "board/pieces/item.h"
#include "core/save/player_progress_data.h"
#include "economy/counters/gui_counter.h"
#include "level/level_manager.h"
#include "tools/player/move_appraiser.h"

namespace Corvella::Scripts {

void ReferencePlayer::Open(int level, std::uint64_t seed) {
    PlayerProgressData& record = *PlayerProgressData::Instance;
    record.SetMatchLevelNum(level);
    record.SetTutorialOfBoosterShown(level);
    record.SetIsSingleBonusTutorialShown(0);
    record.SetIsDoubleBonusTutorialShown(0);
    // Seeded before the scene loads, so that draws made during the load follow from the seed too.
    Random::Seed(seed);
    game_.LoadScene("3_GAME");
}

ReferencePlayer::Outcome ReferencePlayer::PlayOut() {
    constexpr double kPatience = 60;
    constexpr int kMostIdleTaps = 20;
    const Ref<LevelManager> level = LevelManager::Instance;
    const auto isOver = [&] { return level->IsDecided() || level->GetGameState() == GameState::Prefailed; };

    movesMade_ = 0;
    for (int idleTaps = 0; idleTaps < kMostIdleTaps;) {
        std::optional<Vec2> tap;
        // The condition stores the tap as it succeeds, so after the wait either the level is over
        // or tap holds a point. A wait that runs out counts as a stall.
        if (!game_.WaitUntil([&] { return isOver() || (IsMyTurn() && (tap = ChooseTap())); }, kPatience)) break;
        // The last move's blasts may still complete the targets behind the offer of more moves.
        if (level->GetGameState() == GameState::Prefailed) game_.WaitUntil([&] { return level->IsDecided(); }, 2);
        // Goes by the targets, so a level that ran out of moves but met them still counts as won.
        if (isOver()) return level->AreAllTargetsCompleted() ? Outcome::Won : Outcome::OutOfMoves;

        const int movesBefore = level->moves->GetValue();
        game_.Tap(*tap);
        const bool moved = level->moves->GetValue() < movesBefore;
        movesMade_ += moved;
        // Twenty taps in a row that cost no move end in a stall; one that does cost a move resets
        // the count.
        idleTaps = moved ? 0 : idleTaps + 1;
        if (!moved) game_.Wait(0.5);
    }
    return Outcome::Stalled;
}

bool ReferencePlayer::IsMyTurn() {
    const LevelManager& level = *LevelManager::Instance;
    const bool locked = !level.isPlayerItemInputAllowed || level.isInputRestrictedDueToBoosterOperations ||
                        level.isMatchLevelGridRestrictedToPlay || level.bonusBlastOver;
    return level.GetGameState() == GameState::Playing && level.moves->GetValue() > 0 && !locked &&
           !level.IsMoveRunning() && !level.AreTargetsFlying() && !level.field->IsAnyItemFalling();
}

std::optional<Vec2> ReferencePlayer::ChooseTap() {
    const Ref<Item> best = MoveAppraiser().BestPiece();
    return best ? std::optional(Driver::PointOf(best->object().Position())) : std::nullopt;
}

}  // namespace Corvella::Scripts
