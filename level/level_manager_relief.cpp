// The two helps that keep a level playable: easier colours after failures, and new colours on a dead board.

#include "board/field.h"
#include "board/pieces/color_component.h"
#include "board/pieces/item.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

// Eases a level after a run of losses and revives a board on which no move is left.
// CheckForDifficultyReduction compares the saved count of losses with a threshold that climbs with
// the level number, and raises a flag. CheckNoMatches sends a dead board to Regen or to GameOver;
// entering Regen starts RegenLevel, which recolours the plain pieces and sets Playing again
// itself.
constexpr float kSqueezeSeconds = 0.3f;

}  // namespace

int LevelManager::GetMinimumFailCountToReduceDifficulty() {
    constexpr int kAtFirst = 3;
    constexpr std::array kOneMoreAfterLevel{100, 150, 200, 400, 600, 800, 1000};
    const int current = PlayerProgressData::Instance->MatchLevelNum();
    // Level 100 still needs 3 failures and level 101 needs 4. Level 450 is past four of the bounds
    // and needs 7, and beyond 1000 it stays at 10.
    return kAtFirst + std::ranges::count_if(kOneMoreAfterLevel, [current](int last) { return current > last; });
}

void LevelManager::CheckForDifficultyReduction() {
    const int failures = Prefs().GetInt(Pref::kConsecutiveFailCount, 0);
    Log::Info("----------------- ConsecutiveFailCount :{}", failures);
    if (failures < GetMinimumFailCountToReduceDifficulty()) return;

    IsMatchLevelDifficultyReductionRequired = true;
    const int current = PlayerProgressData::Instance->MatchLevelNum();
    AnalyticsManager::RegisterLevelDifficultyReducedEvent(current);
    Log::Info("LevelManager.Instance.IsMatchLevelDifficultyReductionRequired  TRUE **");
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("MATCH_LEVEL_DIFFICULTY REDCUED :{}", current));
}

void LevelManager::CheckNoMatches() {
    if (!field->IsDead()) return;
    // New colours help only if the pieces could form a group at all; if not, the level is lost at
    // once, without the Prefailed stage.
    field->CouldFormGroup() ? SetGameState(GameState::Regen) : EndPlay(GameState::GameOver);
}

Routine LevelManager::RegenLevel() {
    regenText->SetActive(true);
    co_await Seconds(1);
    PlaySound(Sound::noMatch);
    RecolorPlainPieces([this] { FinishDestroy(); });
    // Recolouring only starts the animations, so play resumes while they run; the text stays up
    // for another 0.6 seconds.
    SetGameState(GameState::Playing);
    co_await Seconds(2 * kSqueezeSeconds);
    regenText->SetActive(false);
}

void LevelManager::RecolorPlainPieces(const std::function<void()>& grownBack) {
    for (const Ref<Item>& item : field->GetItems()) {
        // The second test also protects the front() call below.
        if (item->object().Tag() != Item::kPlain || item->colorComponent.empty()) continue;
        // Each piece gets grownBack for its own animation, so FinishDestroy is not limited to one
        // run per board.
        item->SqueezeAnimation([item] { item->colorComponent.front()->RandomizeColor(); }, grownBack, kSqueezeSeconds);
    }
}

}  // namespace Corvella::Scripts
