// The win: its bookkeeping, its celebration and its reward.

#include <ranges>

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "board/pieces/item.h"
#include "board/pieces/item_type_changer.h"
#include "board/pool/object_pooler.h"
#include "core/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/ads/ads_manager.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/draw/particle_system.h"
#include "engine/motion/animation.h"
#include "level/effects/coin_fly_controller.h"
#include "level/effects/trail_effect.h"
#include "level/hud/game_ui_manager.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

constexpr std::array kPanelsHiddenByAWin{2, 3};
// SkipWin sets this scale and PreWinAnimation looks for exactly this value to know that it has to
// put the speed back to 1. Both must use the constant, or the fast speed would outlast the
// celebration.
constexpr float kSkipTimeScale = 100;
constexpr int kFireworks = 12;

/// A point inside the unit sphere, seen from the front.
Vec2 RandomSpot() {
    RandomStream& chance = Random::Effects();
    // The cube root spreads the points evenly through the ball: a plain uniform radius would crowd
    // them at the centre. A draw of 0.125 gives a radius of 0.5, which encloses an eighth of the
    // volume.
    const float radius = std::cbrt(chance.Range(0.f, 1.f));
    const float depth = chance.Range(-1.f, 1.f);
    // An even depth together with an even angle gives an even direction in space, and the square
    // root is what remains of it when seen from the front. With a radius of 0.5 and a depth of 0.6
    // the point lies 0.5 * 0.8 = 0.4 from the centre.
    return Direction(chance.Range(0.f, 360.f)) * radius * std::sqrt(1 - depth * depth);
}

}  // namespace

void LevelManager::EnterPreWin() {
    LogStateCrumb(gameState, "MATCH_RESULT_PREWIN");
    // The win is the player's from here on: a game closed during the celebration must find the level won, and not
    // its reward and its streak without it.
    PlayerProgressData::InOneWrite([this] {
        // The saved number moves on to the next level, while levelNum keeps the one just played.
        // Code that reads the record from here on gets the next level, so EnterWin has to report
        // levelNum.
        GameManager::Instance->SetMatchLevelNumber(levelNum + 1);
        // Provisional: the moves left are not yet counted. EnterWin overwrites this amount with
        // the full one.
        Record().SetIsLastMatchWon_CoinAmount(DEFAULT_WIN_COINS);
        Record().SetIsLastMatchWon_GemsAmount(DEFAULT_WIN_GEMS);
        HudController::Instance->Hearts->IncrementValue(1);
        Record().SetConsecutiveLevelWinsCount(Record().ConsecutiveLevelWinsCount() + 1);
    });
    for (const int panel : kPanelsHiddenByAWin) GameUiManager::Instance->SetUiPanelVisiblity(panel, false);
    GameManager::Instance->win = true;
    StartRoutine(ShowFireworkeffect());
    DelayedCall(1, [this] { ShowPreComplete(); });
}

void LevelManager::ShowPreComplete() {
    popupManager->preComplete->Show();
    // Hidden, not destroyed: the banner's coins take the position of this holder as their goal.
    targetHolder->SetActive(false);
    CoinsHolderHUDobj->SetActive(true);
    SoundBase::Instance->PlayOliverVoiceOver(OLIVERVOICEID::LEVELCOMPELTED);
    PlaySound(Sound::SuffleBoosterSound, 0.7f);
    SoundBase::Instance->PlayResultScreenMusic();
}

// After the first pause the twelve effects follow at random gaps of 0.1 to 0.3 seconds, so the
// show lasts between 1.2 and 3.6 seconds more. Nothing waits for it, and the win moves on by its
// own timers.
Routine LevelManager::ShowFireworkeffect() {
    co_await Seconds(1.1f);
    const Vec2 origin = object().Position() + Vec2{0, 5};
    for (int i = 0; i < kFireworks; ++i) {
        // RandomSpot gives a point at most 1 from the centre, so the effects stay within 8 units
        // of the origin.
        ObjectPooler::Instance->ShowEffect("Firework_MatchPreWinEffect", origin + RandomSpot() * 8.f);
        co_await Seconds(Random::Effects().Range(0.1f, 0.3f));
    }
}

void LevelManager::EnterPreWinAnimation() {
    Prefs().SetInt(Pref::kConsecutiveFailCount, 0);
    LogStateCrumb(gameState, "MATCH_PREWIN_ANIM");
    RaiseWinLose(false);
    // The reward has to be fixed before PreWinAnimation starts, because that routine counts the
    // moves down to 0.
    FixWinReward();
    // Bonuses left on the board are set off even when no move remains. With neither moves nor
    // bonuses there is nothing to play out, and the state goes straight to Win.
    if (moves->GetValue() > 0 || !BonusesOnBoard().empty()) {
        skipWIn->SetActive(true);
        StartRoutine(PreWinAnimation());
    } else {
        CallAfter(1, [this] { HideEverythingBeforeShowingResultScreen(); });
        SetGameState(GameState::Win);
    }
}

// Adds to the running total, so it must run once per win. With 500 coins collected, 5 moves at 10
// coins and a default of 20, FinalCoinRewards becomes 550 and PRECALCULATED_WIN_COINS 570. The
// coins that fly afterwards change neither.
void LevelManager::FixWinReward() {
    FinalCoinRewards += moves->GetValue() * MOVES_TO_COIN_CONVERSION;
    PRECALCULATED_WIN_COINS = FinalCoinRewards + DEFAULT_WIN_COINS;
}

Routine LevelManager::PreWinAnimation() {
    // Kept aside because the counter falls with each trail that lands, and the coins below still
    // need the number it started from.
    const int movesLeft = moves->GetValue();
    GameUiManager::Instance->SetVisiblityOfLastMovesCountdownReduceEffect(true);
    const std::vector<Ref<Item>> pieces = field->GetRandomItems(movesLeft, true, true);
    for (const Ref<Item>& piece : pieces) {
        if (piece) LaunchTrail(*piece);  // The winning move's blasts may still be going off.
        co_await Seconds(0.1f);
    }
    co_await Seconds(1);
    moves->SetValue(0);  // There may have been fewer pieces than moves.
    GameUiManager::Instance->SetVisiblityOfLastMovesCountdownReduceEffect(false);

    // Read after the trails have had a second to land, so that the new rockets are included. It is
    // a copy, which lets the loops below go on while activated bonuses change the board.
    const std::vector<Ref<BonusItem>> bonuses = BonusesOnBoard();
    // One coin per move that was left, and not per bonus: with 5 moves and 7 bonuses, the first 5
    // send a coin. With fewer bonuses than moves fewer coins fly, but the amount paid is already
    // fixed.
    for (const Ref<BonusItem>& bonus : bonuses | std::views::take(movesLeft)) GenerateCoins(*bonus);
    for (const Ref<BonusItem>& bonus : bonuses) {
        // A bonus activated earlier in this loop may have set this one off already.
        if (!IsIdleBonus(bonus)) continue;
        bonus->ActivateBonus(false);
        co_await Seconds(0.2f);
    }
    FinishDestroy();
    co_await Seconds(0.5f);

    HideEverythingBeforeShowingResultScreen();
    // Win has to wait until the pieces set falling by the bonuses have come to rest.
    co_await While([this] { return field->IsAnyItemFalling(); });
    if (Time::Scale() == kSkipTimeScale) Time::SetScale(1);
    SetGameState(GameState::Win);
}

std::vector<Ref<BonusItem>> LevelManager::BonusesOnBoard() const {
    std::vector<Ref<BonusItem>> bonuses;
    for (const Ref<Item>& item : field->GetItems()) {
        if (item->bonus) bonuses.push_back(item->bonus);
    }
    return bonuses;
}

void LevelManager::LaunchTrail(Item& target) {
    const Ref<TrailEffect> trail = Instantiate(*winTrail, TrailContainerObj);
    trail->object().SetPosition(moves->object().Position());
    trail->target = target.UntilPooled();
    PlaySound(Sound::Moves_Booster_Conver, 0.7f);
    trail->StartAnim([this](Item* reached) { TurnMoveIntoRocket(reached); });
}

// The move is counted down before the target is looked at, so a trail whose piece is gone still
// uses up its move. A piece without an ItemTypeChanger stays as it is.
void LevelManager::TurnMoveIntoRocket(Item* target) {
    moves->DecrementValue(1);
    moves->AnimateScalingText();
    PlaySound(Sound::ObjectiveCountIncrement, 0.6f);
    if (!target) return;
    if (const Ref<ItemTypeChanger> changer = target->object().Get<ItemTypeChanger>()) changer->SetRocket(false);
}

void LevelManager::GenerateCoins(const BonusItem& BonusItem_) {
    GiveCoinRewardOnItemBreak(BonusItem_.object().Position());
}

void LevelManager::GiveCoinRewardOnItemBreak(Vec2 SourcePos_) {
    const Ref<Object> coin = Instantiate(*FLY_COIN_PREFAB, COIN_PARENT_HOLDER);
    coin->SetPosition(SourcePos_);
    // The coin carries the worth of one move, the same rate by which FixWinReward turned moves
    // into coins.
    coin->Get<CoinFlyController>()->FlyCoinToTarget(CoinsHolderHUDobj->Position(), MOVES_TO_COIN_CONVERSION);
}

// Despite the name it adds to the real total, the one FixWinReward builds on, and then sets the
// displayed total equal to it. From 20, a value of 10 brings both to 30.
void LevelManager::SetDefaultLevelWinReward(int Value_) {
    FinalCoinRewards += Value_;
    DisplayDummyFinalCoinRewards = FinalCoinRewards;
    ShowRewardGrowth();
}

// Raises the displayed total alone. The amount to be paid lies in FinalCoinRewards, so a coin that
// does not arrive costs the player nothing.
void LevelManager::AddCoinFlyRewardCoins(int RewardValue_) {
    DisplayDummyFinalCoinRewards += RewardValue_;
    ShowRewardGrowth();
    PlaySound(Sound::ObjectiveCountIncrement, 0.6f);
    // It swells to 1.4 times its size. Much more, and the star covers the level's name and hides its amount.
    Animate(*CoinsHolderHUDobj).PunchScale(Vec2(0.35f), 0.7f);
}

void LevelManager::ShowRewardGrowth() {
    // A counter of no currency counts from what it shows toward the amount itself.
    MovesToCoinTextUI->UpdateReward(DisplayDummyFinalCoinRewards);
    // The holder's first child is taken to be its particle effect, so the order of its children
    // matters. Without a child the effect is left out.
    if (const Ref<Object> effect = CoinsHolderHUDobj->Child(0)) effect->Get<ParticleSystem>()->Play();
}

void LevelManager::SkipWin() {
    // A press in another state must do nothing, since it is PreWinAnimation that brings the time
    // scale back from 100.
    if (gameState != GameState::PreWinAnimation) return;
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("MATCH_RESULT_SKIP_WIN:{}", levelNum));
    HideMatchLevelField();
    ConfigureResultScreen();
    // The routine is sped up and not stopped: it still sets off the bonuses, restores the speed
    // and enters Win. It will hide the field a second time, which does no harm as the move goes to
    // the same fixed height.
    Time::SetScale(kSkipTimeScale);
}

void LevelManager::HideMatchLevelField() {
    // One height for both, or the pieces would slide off their cells on the way out.
    for (const Ref<Object>& root : {LEVEL_FIELD_ROOT_OBJ, OBJECTPOOL_ROOT_OBJ}) {
        Animate(*root).LocalMoveY(200, 2).With(Ease::InQuad);
    }
}

void LevelManager::ConfigureResultScreen() {
    COIN_PARENT_HOLDER->SetActive(false);
    TrailContainerObj->SetActive(false);
}

void LevelManager::HideEverythingBeforeShowingResultScreen() {
    skipWIn->SetActive(false);
    GameUiManager::Instance->HideMatchBlastHUD();
    ALL_GAME_PARTICLES_CONTAINER->SetActive(false);
    HideMatchLevelField();
    GameUiManager::Instance->SetSettingButtonVisiblity(false);
}

void LevelManager::EnterWin() {
    LogStateCrumb(gameState, "MATCH_WIN");
    ConfigureResultScreen();
    // The level was raised when the win began; the final reward takes the place of the provisional one.
    FinalCoinRewards = PRECALCULATED_WIN_COINS;
    Log::Info("####### GameState.Win FinalCoinRewards :: {}", FinalCoinRewards);
    Record().SetIsLastMatchWon_CoinAmount(FinalCoinRewards);
    GameManager::Instance->isGiveMatchWinRewardOnMainMenu = true;

    PlaySound(Sound::ObjectiveCompletedBanner);
    const Ref<AdsManager> ads = AdsManager::Instance;
    if (ads && ads->isApplicableToShowResultScreenAds()) ads->ShowInterstitialScreenAd();
    CallAfter(1, [this] {
        AnalyticsManager::LogBreadCrumbMessage("MATCH_WIN_POPUPSHOW");
        popupManager->win->Show();
        SoundBase::Instance->PlayRandomResultScreenVoiceOver();
    });
    ReportWin(levelNum);
}

void LevelManager::ReportWin(int played) {
    AnalyticsManager::RegisterLevelWinEvent(played);
    AnalyticsManager::TrackLevelWinEvent(played);
    AnalyticsManager::TrackProgressionEvent(ProgressionStatus::Complete, played);
    // The preference is cleared once the event is logged, so winning level 1 again does not repeat
    // it. A preference that was not set reads as 0 and logs nothing.
    if (played <= 1 && Prefs().GetInt(Pref::kPlayerFirstTimeFlow, 0) == 1) {
        AnalyticsManager::LogBasicEvent("FIRST_12_LEVEL1_COMPLETED");
        Prefs().SetInt(Pref::kPlayerFirstTimeFlow, 0);
    }
}

}  // namespace Corvella::Scripts
