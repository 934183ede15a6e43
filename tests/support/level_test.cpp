#include "tests/support/level_test.h"

#include "board/bonuses/rocket_effect.h"
#include "board/field.h"
#include "board/pieces/overlap_item.h"
#include "board/square.h"
#include "core/save/player_progress_data.h"
#include "engine/base/random.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "level/data/level.h"

namespace Corvella::Scripts {
namespace {

std::string Label(const Item& item) {
    return fmt::format("{} at {}, {}", item.object().Name(), item.pos.x, item.pos.y);
}

bool IsOver(const LevelManager& level) { return level.IsDecided() || level.GetGameState() == GameState::Prefailed; }

bool IsBusy(const LevelManager& level) {
    return level.GetGameState() == GameState::Regen || level.IsMoveRunning() ||
           level.isInputRestrictedDueToBoosterOperations || level.AreTargetsFlying() || level.field->AreFallsHeld() ||
           level.field->IsAnyItemFalling() || Scenes::FindComponent<BonusRocketEffectData>();
}

void ExpectOnItsCell(const Field& field, const Item& item) {
    if (dynamic_cast<const OverlapItem*>(&item)) {
        EXPECT_TRUE(field.GetOverlap(item.pos).get() == &item) << Label(item) << " is stranded";
        return;
    }
    EXPECT_TRUE(field.GetItem(item.pos) == &item) << Label(item) << " is not in the grid";
    const Vec2 place = field.GetSquare(item.pos)->GetWorldPosition(item);
    EXPECT_LT(Distance(item.object().Position(), place), 0.01f) << Label(item) << " is off its cell";
}

bool IsReachable(const Field& field, Vec2i cell) {
    if (!field.GetSquare(cell)->CanMoveIn()) return false;
    const Ref<Item> above = field.GetItem(cell - Vec2i{0, 1});
    return cell.y <= field.GetBottomEmptySquare(cell.x) || (above && above->size.x == 1 && !above->IsHeldInPlace());
}

/// Mostly a move, and now and then any piece at all.
const PieceState& ChooseTap(const LevelState& level, RandomStream& chance) {
    std::vector<const PieceState*> moves;
    for (const PieceState& piece : level.pieces) {
        if (piece.IsMove()) moves.push_back(&piece);
    }
    return moves.empty() || chance.Range(0, 6) == 0 ? chance.Pick(level.pieces) : *chance.Pick(moves);
}

}  // namespace

void LevelTest::OpenLevel(int number, const std::string& file, const std::function<void()>& prepare) {
    Launch("");
    if (!file.empty()) Resources::OverrideAsset(Level::Path(number), file);
    Instantiate(*Resources::Template("Shared/Services"));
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
    WaitFor([state] { return LevelManager::Instance && Manager().GetGameState() == state; });
}

void LevelTest::TapCell(int column, int row) {
    game->Tap(Driver::PointOf(Field::Instance->GetWorldPosition({column, row})));
}

void LevelTest::Settle() {
    constexpr double kCalm = 0.6;  // Longer than the pause between two bonuses that a pinwheel made.
    double lastBusy = game->Elapsed();
    WaitFor(
        [&] {
            if (IsBusy(Manager())) lastBusy = game->Elapsed();
            return game->Elapsed() > lastBusy + kCalm;
        },
        120);
}

void LevelTest::ExpectSoundBoard() {
    const Field& field = *Field::Instance;
    for (const Ref<Item>& item : Scenes::FindComponents<Item>()) {
        if (item->object().IsActive()) ExpectOnItsCell(field, *item);
    }
    for (int index = 0; index < std::ssize(field.items); ++index) {
        const Vec2i cell = field.GetPosition(index);
        if (const Ref<Item> item = field.items[index]) {
            EXPECT_TRUE(item->object().IsActive()) << Label(*item) << " is pooled but still in the grid";
        } else {
            EXPECT_FALSE(IsReachable(field, cell)) << "cell " << cell.x << ", " << cell.y << " stays empty";
        }
    }
}

void LevelTest::PlayAtRandom(std::uint64_t seed) {
    SCOPED_TRACE(fmt::format("level {}, seed {}", Now().number, seed));
    RandomStream chance(seed);
    const double deadline = game->Elapsed() + 20 * Now().moves + 60;
    while (!IsOver(Manager()) && !HasFailure()) {
        ASSERT_LT(game->Elapsed(), deadline) << "the level does not end";
        for (int taps = chance.Range(1, 10); taps > 0 && !IsOver(Manager()); --taps) {
            game->Tap(ChooseTap(Now(), chance).point);
            WaitFor([] { return Manager().isPlayerItemInputAllowed; });
        }
        Settle();
        if (!IsOver(Manager())) ExpectSoundBoard();
    }
}

}  // namespace Corvella::Scripts
