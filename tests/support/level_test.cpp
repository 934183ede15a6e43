/*
 * Brings a level into play and taps its pieces through the driver. OpenLevel launches the game and
 * hands over to EnterLevel, which sets the save and loads the scene; StartLevel adds the wait
 * until play begins. PlayAtRandom alternates bursts of taps with a rest and a check of the board,
 * drawing its choices from the seed.
 */
#include "tests/support/level_test.h"

#include "board/field.h"
#include "core/save/player_progress_data.h"
#include "engine/base/random.h"
#include "engine/data/resources.h"
#include "level/data/level.h"
#include "tools/driver/board_check.h"

namespace Corvella::Scripts {
namespace {

// Prefailed ends random play as well, although the level is not yet decided then.
bool IsOver(const LevelManager& level) { return level.IsDecided() || level.GetGameState() == GameState::Prefailed; }

/// Mostly a move, and now and then any piece at all.
const PieceState& ChooseTap(const LevelState& level, RandomStream& chance) {
    std::vector<const PieceState*> moves;
    for (const PieceState& piece : level.pieces) {
        if (piece.IsMove()) moves.push_back(&piece);
    }
    // Range leaves out its upper end, so 0 comes up once in six draws. The tap then goes to any
    // piece, as it also does when no piece is a move.
    return moves.empty() || chance.Range(0, 6) == 0 ? chance.Pick(level.pieces) : *chance.Pick(moves);
}

}  // namespace

void LevelTest::OpenLevel(int number, const std::string& file, const std::function<void()>& prepare) {
    Launch("");
    if (!file.empty()) Resources::OverrideAsset(Level::Path(number), file);
    Instantiate(*Resources::Template("Shared/Services"));
    EnterLevel(number, prepare);
}

void LevelTest::EnterLevel(int number, const std::function<void()>& prepare) {
    // Dereferenced at once, so the game must already be running with its services; OpenLevel
    // instantiates them before it calls this.
    PlayerProgressData& progress = *PlayerProgressData::Instance;
    progress.SetMatchLevelNum(number);
    progress.SetTutorialOfBoosterShown(number);
    progress.SetIsSingleBonusTutorialShown(0);
    progress.SetIsDoubleBonusTutorialShown(0);
    if (prepare) prepare();
    game->LoadScene("3_GAME");
}

void LevelTest::StartLevel(int number, const std::string& file, const std::function<void()>& prepare) {
    OpenLevel(number, file, prepare);
    WaitForState(GameState::Playing);
}

void LevelTest::WaitForState(GameState state) {
    // While the scene loads there may be no manager yet, and Manager() would dereference null.
    WaitFor([state] { return LevelManager::Instance && Manager().GetGameState() == state; });
}

void LevelTest::TapCell(int column, int row) {
    game->Tap(Driver::PointOf(Field::Instance->GetWorldPosition({column, row})));
}

void LevelTest::Settle() {
    if (!SettleBoard(*game)) throw std::runtime_error("the board does not come to rest");
}

void LevelTest::ExpectSoundBoard() { EXPECT_EQ(BoardFaults(), std::vector<std::string>{}); }

void LevelTest::PlayAtRandom(std::uint64_t seed) {
    SCOPED_TRACE(fmt::format("level {}, seed {}", Now().number, seed));
    RandomStream chance(seed);
    // Fixed at the start from the full number of moves: 25 moves allow 20 * 25 + 60 = 560 seconds
    // of game time.
    const double deadline = game->Elapsed() + 20 * Now().moves + 60;
    while (!IsOver(Manager()) && !HasFailure()) {
        ASSERT_LT(game->Elapsed(), deadline) << "the level does not end";
        // Bursts of one to nine taps. The level can end within a burst, so each tap asks again.
        for (int taps = chance.Range(1, 10); taps > 0 && !IsOver(Manager()); --taps) {
            game->Tap(ChooseTap(Now(), chance).point);
            WaitFor([] { return Manager().isPlayerItemInputAllowed; });
        }
        Settle();
        if (!IsOver(Manager())) ExpectSoundBoard();
    }
}

}  // namespace Corvella::Scripts
