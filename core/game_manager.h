#pragma once

#include "core/prelude.h"
#include "core/settings/boost_settings.h"

namespace Corvella::Scripts {

struct GameSettings;

/// Carries boosters, a level's outcome and the heart countdown from scene to scene, and checks what the player spends.
class GameManager : public Component {
public:
    static constexpr char LAUNCH_SCENE[] = "0_LAUNCH";
    static constexpr char SPLASH_SCENE[] = "1_SPLASH";
    static constexpr char MAP_SCENE[] = "2_MAP";
    static constexpr char GAMEPLAY_SCENE[] = "3_GAME";
    static constexpr int TUTORIAL_NO_BOOSTER_FORM_LEVEL = 0;

    static inline Ref<GameManager> Instance;
    /// As date text: the moment up to which `RestLifeTimer` has been counted down. The heart timer moves it on.
    static inline std::string DateOfExit;

    static void Describe(Type<GameManager>& type);
    static bool InMapScene();
    static bool InGameplayScene();

    /// Pays, or opens the coin shop.
    bool Purchasing(int cost);
    int GetCoins() const;
    /// Short of hearts it spends nothing; with `checkLife` it then opens the life shop and refuses.
    bool SpendLife(int lifeCost, bool checkLife);
    int GetLife() const;
    /// Opens the life shop when no heart is left.
    bool CheckLife();
    bool IsLifeFull() const;
    bool isTargetDeviceLowEnd() const;

    void SetMatchLevelNumber(int levelNumber);
    int GetCurrentLevelNumber() const;
    int TotalLevels() const { return totalLevels; }
    void OpenObjectiveScreen() { OpenMenuPlay(GetCurrentLevelNumber()); }
    void OpenMenuPlay(int number);
    void GiveOldRewardsIfAny();
    /// Writes `RestLifeTimer` and `DateOfExit` to the preferences and flushes them.
    void SaveLifeTimer() const;

    // For development.
    void DummyAutoSetReward();
    void DummyGiftBoxReward();

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveLifeTimer(); }

    std::vector<BoostType> boostTypes;      ///< One entry for each bonus piece that the next level starts with.
    std::vector<BoostType> boostTypesGame;  ///< The booster that is armed inside a level.
    bool isGameplayBoosterSelected = false;
    float RestLifeTimer = 0;  ///< Seconds until the next heart.
    int restartedLevel = 0;
    bool win = false;
    bool openNextLevel = false;
    const GameSettings* gameSettings = nullptr;
    bool isGiveMatchWinRewardOnMainMenu = false;

private:
    /// Time spent with full hearts earns nothing, so the countdown begins when the first one is spent.
    void RestartLifeTimer();

    int totalLevels = 0;
};

}  // namespace Corvella::Scripts
