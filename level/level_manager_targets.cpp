// The targets, the test that ends a level, and the loss.

#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"
#include "level/data/level.h"
#include "level/hud/game_ui_manager.h"
#include "level/level_manager.h"
#include "level/targets/target_object.h"

namespace Corvella::Scripts {
namespace {

// Judges the targets and the moves left, and ends play with a win, an offer to go on, or a loss.
// CheckMovesAndTargets acts only in the Playing state, and EndPlay takes the game out of it, so an
// outcome is not judged again until play resumes. The two loss entries at the end report the
// result and show their popups. Other parts of a move use the same targets: FinishMove waits for
// their flying copies, and the voice-over asks how few pieces remain.
constexpr int kFewMoves = 5;
constexpr int kFewPieces = 6;

}  // namespace

// With no targets at all this is true, so such a level is won at the first check.
bool LevelManager::AreAllTargetsCompleted() const { return std::ranges::all_of(targetObjects, &TargetObject::IsDone); }

bool LevelManager::AreTargetsFlying() const {
    return std::ranges::any_of(targetObjects, &TargetObject::HasCopiesInFlight);
}

bool LevelManager::areObjectivesAboutToComplete() const {
    int left = 0;
    for (const Ref<TargetObject>& target : targetObjects) left += target->count;
    // Counts over all targets together: 3 and 2 left make 5, which is close enough, while 4 and 2
    // make 6, which is not.
    return left < kFewPieces;
}

Ref<TargetObject> LevelManager::FindTarget(const Sprite& sprite) const {
    for (const Ref<TargetObject>& target : targetObjects) {
        if (target->Lists(sprite)) return target;
    }
    return nullptr;
}

void LevelManager::DestroySpriteEvent(const Sprite& sprite, Vec2 pos, Item& item, const Arrival& callback) {
    OnDestroySprite(sprite, pos, item, callback);
}

void LevelManager::UpdateTargets() {
    for (const Ref<TargetObject>& target : targetObjects) target->UpdateTargetFromField();
}

void LevelManager::CheckMovesAndTargets() {
    if (gameState != GameState::Playing) return;
    if (AreAllTargetsCompleted()) return EndPlay(GameState::PreWin);
    // Copies in the air may still complete a target, so neither warning nor loss is considered
    // until they land.
    if (AreTargetsFlying()) return;

    WarnOfMovesLeft();
    // Either latch means the last move is still having its effect and could yet win the level.
    if (moves->GetValue() > 0 || bonusAppearAnimate || IsLastMoveTapIsBoosterWaitTimer) return;
    // With a limit of 1, the first time out of moves raises the count to 1 and gives Prefailed;
    // the second gives GameOver.
    if (failAttempts >= gameSettings->failAttempts) return EndPlay(GameState::GameOver);
    ++failAttempts;
    EndPlay(GameState::Prefailed);
}

/// The last move plays on behind the exit popup, whose question no longer applies.
void LevelManager::EndPlay(GameState outcome) {
    const Ref<Popup> exit = popupManager->exit->GetObject();
    // Hidden before the state changes, because entering the new state can show a popup of its own.
    if (exit && !exit->IsHiding()) exit->HidePopup();
    SetGameState(outcome);
}

void LevelManager::WarnOfMovesLeft() {
    const int left = moves->GetValue();
    // The exchange is reached only at exactly five moves, so earlier checks do not use up the
    // flag.
    if (left == kFewMoves && !std::exchange(isFiveBannerShownOnce, true)) {
        PlaySound(Sound::Notification1);
        GameUiManager::Instance->ShowFiveMovesLeftBanner();
    }
    // Logs each multiple of five once on the way down. After 15, it logs at 10, stays quiet on
    // further checks at 10, and logs again at 5 and 0.
    if (left < MovesRemainingCheck && left % kFewMoves == 0) {
        AnalyticsManager::LogBreadCrumbMessage(fmt::format("MOVES_REMAINING:{}", left));
        MovesRemainingCheck = left;
    }
}

void LevelManager::RaiseWinLose(bool fail) const {
    WinLoseEvent(0, level->stars.GetEarnedStars(0), moves->GetValue(), fail);
}

void LevelManager::EnterPrefailed() {
    LogStateCrumb(gameState, "MATCH_RESULT_PREFAILED");
    Log::Info(" VVVVVVVVVVVVVVVVVVVVVVV GameState.Prefailed");
    RaiseWinLose(true);
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::SURPRISE);
    AnalyticsManager::LogBreadCrumbMessage("SHOW_OUTOFMOVE_POPUP");
    popupManager->outOfMoves->Show();
}

void LevelManager::EnterGameOver() {
    Log::Info(" VVVVVVVVVVVVVVVVVVVVVVV GameState.GameOver");
    // Only a final loss adds to the count that CheckForDifficultyReduction reads; Prefailed leaves
    // it alone.
    Prefs().SetInt(Pref::kConsecutiveFailCount, Prefs().GetInt(Pref::kConsecutiveFailCount, 0) + 1);
    SoundBase::Instance->MuteAudio(SoundBase::kMusic, true);
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::SAD);
    LogStateCrumb(gameState, "MATCH_RESULT_SHOW_FAILPOPUP");
    popupManager->lose->Show();

    const int played = PlayerProgressData::Instance->MatchLevelNum();
    AnalyticsManager::TrackProgressionEvent(ProgressionStatus::Fail, played);
    AnalyticsManager::RegisterLevelLoseEvent(played);
}

}  // namespace Corvella::Scripts
