/*
 * Shows the banner of a won level for a fixed time and then hands over to the win animation.
 * Enabling it starts two independent routines: SendCoins promises the coins and launches them late
 * in the show, and Finish closes the banner on its own clock. They meet only in the reward
 * manager, where Finish settles whatever has not yet arrived.
 */
#include "level/popups/pre_complete.h"

#include "core/sound/sound_base.h"
#include "economy/rewards/reward_manager.h"
#include "engine/base/random.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

namespace {

// Times both the character's exit and the end of the banner, which therefore begin together.
constexpr float kShowTime = 2.5f;
constexpr int kCoins = 10;

RewardItemDataModel BannerCoin() {
    RewardItemDataModel coin(CURRENCY_TYPE::MATCH_LAST_COIN, 50);
    coin.isSpecificSource = coin.isSpecificTarget = true;
    coin.TargetPos = LevelManager::Instance->targetHolder->Position();
    coin.TravelTime = 0.3f;
    return coin;
}

}  // namespace

void PreComplete::Describe(Type<PreComplete>& type) {
    type.Extends<Popup>()
        .Field("CoinStartPos", &PreComplete::CoinStartPos)
        .Field("CharacterImageObj", &PreComplete::CharacterImageObj);
}

void PreComplete::OnEnable() {
    StartRoutine(SendCoins());
    StartRoutine(Finish());
}

void PreComplete::OnStart() {
    // The place set in the layout is where the character stops. From a place of 100 it starts at
    // 600, slides back to 100 and later leaves for -800.
    const float place = CharacterImageObj->LocalPosition().x;
    CharacterImageObj->SetLocalX(place + 500);
    Animate(*CharacterImageObj).LocalMoveX(place, 0.8f);
    Animate(*CharacterImageObj).LocalMoveX(-800, 0.5f).After(kShowTime);
}

Routine PreComplete::SendCoins() {
    // Promised before the pause, so that the coins are already owed when Finish settles.
    const std::vector<PromisedReward> coins = RewardManager::Instance->Promise(RewardList(kCoins, BannerCoin()));
    // The launches take about a tenth of a second and the flight 0.3, so the last coin is due just
    // before 2.5 seconds. The slightest delay leaves some in the air when Finish runs.
    co_await Seconds(2.1f);
    Vec2 offset{};
    for (const PromisedReward& coin : coins) {
        coin->SourcePos = CoinStartPos->Position() + offset;
        RewardManager::Instance->SpawnCopies(coin);
        // The first coin leaves from the start position itself and each later one 0.8 further
        // right, up to 7.2 for the tenth, at a random height within 1 of it.
        offset = {offset.x + 0.8f, Random::Effects().Range(-1.f, 1.f)};
        PlaySound(Sound::HudValueUpdate_SingleDigit, 0.6f);
        co_await Seconds(0.01f);
    }
}

Routine PreComplete::Finish() {
    co_await Seconds(kShowTime);
    RewardManager::Instance->SettleDebts();  // The animation fixes the win's total, and coins are still in the air.
    LevelManager::Instance->SetGameState(GameState::PreWinAnimation);
    Hide();
}

}  // namespace Corvella::Scripts
