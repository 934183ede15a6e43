/*
 * Keeps the one lasting manager that guards spending of coins and hearts and stores the heart
 * countdown. Balances are read from the player's record, while new ones are set through the HUD
 * counters. RestLifeTimer and DateOfExit form a pair: they are loaded together in OnCreate,
 * restarted together when a heart is spent from a full stock, and saved on pause and on quit. When
 * a balance is too low, the matching shop popup is opened.
 */
#include "core/game_manager.h"

#include "core/flow/launch.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "core/singleton.h"
#include "core/time/server_time.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "economy/rewards/reward_manager.h"
#include "engine/data/type.h"
#include "engine/scene/scenes.h"

namespace Corvella::Scripts {

void GameManager::Describe(Type<GameManager>& type) {
    type.Operation("OpenObjectiveScreen", &GameManager::OpenObjectiveScreen)
        .Operation("OpenMenuPlay", &GameManager::OpenMenuPlay)
        .Operation("DummyAutoSetReward", &GameManager::DummyAutoSetReward)
        .Operation("DummyGiftBoxReward", &GameManager::DummyGiftBoxReward);
}

bool GameManager::InMapScene() { return Scenes::Active() == MAP_SCENE; }
bool GameManager::InGameplayScene() { return Scenes::Active() == GAMEPLAY_SCENE; }

void GameManager::OnCreate() {
    GameLaunchController::InitStepOne();
    // A copy that does not get the instance stops here, before it can overwrite the static
    // DateOfExit that the lasting manager uses.
    if (!ClaimLastingInstance(Instance, *this)) return;

    DateOfExit = Prefs().GetString(Pref::kDateOfExit);
    RestLifeTimer = Prefs().GetFloat(Pref::kRestLifeTimer);
    // Without a usable stored date the countdown is taken to have been checked just now, so no
    // time away is counted.
    if (DateOfExit.empty() || DateOfExit == kMinDateText) DateOfExit = ServerTime::Instance->ServerTimeValue();
    totalLevels = std::ssize(Resources::List("Levels"));
    if (Scenes::Active() == SPLASH_SCENE) {
        Prefs().SetInt(Pref::kOpenLevelTest, 0);
        Prefs().Save();
    }
    gameSettings = &GameSettings::Load();
}

void GameManager::OnStart() {
    if (!isGiveMatchWinRewardOnMainMenu) CallAfter(0.1f, [this] { GiveOldRewardsIfAny(); });
}

void GameManager::OnPause(bool paused) {
    // Mobile systems may end a paused app without a further call, so saving on quit alone would
    // not be enough.
    if (paused) SaveLifeTimer();
}

void GameManager::RestartLifeTimer() {
    RestLifeTimer = static_cast<float>(gameSettings->RestLifeSeconds());
    DateOfExit = ServerTime::Instance->ServerTimeValue();
    SaveLifeTimer();
}

void GameManager::SaveLifeTimer() const {
    // A countdown at zero or below is not written, so the stored one stays as it was. The date is
    // written either way.
    if (RestLifeTimer > 0) Prefs().SetFloat(Pref::kRestLifeTimer, RestLifeTimer);
    Prefs().SetString(Pref::kDateOfExit, DateOfExit);
    Prefs().Save();
}

bool GameManager::Purchasing(int cost) {
    const int coins = GetCoins();
    Log::Info(" cost :: {}", cost);
    // A cost equal to the balance is accepted: with 100 coins, a cost of 100 leaves 0, while 101
    // opens the shop and returns false with nothing taken.
    if (coins < cost) {
        PopupManager::Instance->coins_shop->Show();
        return false;
    }
    GUICounter& counter = *HudController::Instance->Coins;
    Log::Info("HudController.Instance.Coins.GetValue() :: {}", counter.GetValue());
    counter.SetValue(coins - cost);
    return true;
}

int GameManager::GetCoins() const {
    const int coins = Record().Coins();
    Log::Info(" GetCoins() :: {}", coins);
    return coins;
}

bool GameManager::SpendLife(int lifeCost, bool checkLife) {
    if (GetLife() >= lifeCost) {
        // Tested before the heart is taken. With a cap of 5, going from 5 to 4 starts a new
        // countdown, while going from 4 to 3 leaves the running one alone.
        if (GetLife() >= gameSettings->CapOfLife) RestartLifeTimer();
        HudController::Instance->Hearts->SetValue(GetLife() - lifeCost);
        return true;
    }
    if (checkLife) PopupManager::Instance->life_shop->Show();
    // Without checkLife the result is true even though no heart was spent, so true does not prove
    // a payment.
    return !checkLife;
}

int GameManager::GetLife() const { return Record().Hearts(); }

bool GameManager::CheckLife() {
    if (GetLife() > 0) return true;
    PopupManager::Instance->life_shop->Show();
    return false;
}

bool GameManager::IsLifeFull() const { return GetLife() == gameSettings->CapOfLife; }

bool GameManager::isTargetDeviceLowEnd() const {
    constexpr int kSmoothFps = 36;
    // An average of exactly 36 does not count as low-end; anything below does.
    return Record().LowEndDevice_AvgFPS() < kSmoothFps;
}

void GameManager::SetMatchLevelNumber(int levelNumber) { Record().SetMatchLevelNum(levelNumber); }

int GameManager::GetCurrentLevelNumber() const { return Record().MatchLevelNum(); }

void GameManager::OpenMenuPlay(int number) {
    // The level is stored before the popup is shown, so the popup can already read the new number.
    SetMatchLevelNumber(number);
    openNextLevel = false;
    PopupManager::Instance->play1->Show();
}

void GameManager::GiveOldRewardsIfAny() {
    // Nothing is paid outside the map scene, and the pending amount is left for a later call.
    if (Record().isLastMatchWon_CoinAmount() > 0 && InMapScene()) RewardManager::Instance->PayPendingWin();
}

void GameManager::DummyAutoSetReward() {
    using enum CURRENCY_TYPE;
    RewardManager::Instance->ShowCollectionReward({{COINS, 75}, {STARS, 1}, {B_HAMMER, 3}, {B_BOMB, 1}});
}

void GameManager::DummyGiftBoxReward() {
    using enum CURRENCY_TYPE;
    constexpr auto kBoxed = REWARD_TYPE::GIFTBOX;
    RewardGiftBoxManager::Instance->ShowGiftBoxReward(
        GIFTBOX_TYPE::BOX_STAGE1, {{COINS, 75, kBoxed}, {B_HAMMER, 2, kBoxed}, {B_BOMB, 1, kBoxed}}, "");
}

}  // namespace Corvella::Scripts
