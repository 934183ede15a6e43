#pragma once

#include "board/matches.h"
#include "core/prelude.h"
#include "engine/draw/sprite.h"
#include "level/game_state.h"
#include "level/latch.h"

namespace Corvella::Scripts {

class BonusItem;
class Field;
class GUICounter;
class Item;
class PopupManager;
class Square;
class TargetObject;
class TrailEffect;
struct BonusMatchesSettings;
struct DebugSettings;
struct GameSettings;
struct Level;
enum class BonusItemTypes;
enum class BoostType;

/// Runs one level: loads it, turns taps into moves, and takes it through its states to a win or a loss.
class LevelManager : public Component {
public:
    /// Called when the picture of a destroyed piece has reached its target.
    using Arrival = std::function<void(bool)>;

    static void Describe(Type<LevelManager>& type);

    static inline Ref<LevelManager> Instance;

    static inline Event<GameState> OnGamestateChanged;
    /// With 1 after the first bonus was made, and with 2 after the first pair.
    static inline Event<int, PopupAlignmentOptions, BonusItemTypes> OnTutorialShow;
    static inline Event<> OnLevelLoaded;
    static inline Event<Item&> OnItemTouched;
    static inline Event<> OnStartMove;
    static inline Event<> OnAfterMove;
    static inline Event<const Sprite&, Vec2, Item&, const Arrival&> OnDestroySprite;
    /// Score, stars, moves left, and whether the level failed.
    static inline Event<int, int, int, bool> WinLoseEvent;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // Loading and leaving.
    /// An override of 0 keeps the level's own value. A level that cannot be loaded leads back to the map.
    void LoadLevel(int num, int overrideColor = 0, int overrideMoves = 0);
    void RestartLevel();
    void SetGameover();
    void DelayedCall(float sec, std::function<void()> callback);
    void ShowScorePop(int /*score*/, Vec2 /*position*/) {}

    // States.
    GameState GetGameState() const { return gameState; }
    /// Announces the state and runs its entry. A level that is won or lost never returns to play.
    void SetGameState(GameState state);
    /// Whether the level has been won or lost.
    bool IsDecided() const;
    Routine SetBoosts();

    // Moves.
    void ActivateItem(Item& itemMatching);
    Routine ActivateItemAndMatch(Ref<Item> itemMatching);
    void AddMatches();
    void FinishDestroy();
    /// Whether a move is still being played out.
    bool IsMoveRunning() const { return static_cast<bool>(moveRunning_); }
    void PlayerInputDelayTimer();
    Routine HoldItemToFallDown(float waittime_) { return bonusBlastOver.HoldFor(waittime_); }
    /// Refuses taps until the time has passed.
    Routine UnrestrictBoosterInput(float WaitTime_);
    void RestrictInputOnMatchLevel(float WaitTime_);
    void DelayOutOfMoveCheckOnLastMove(float WaitTimer_);
    void DelayOutOfMoveCheckOnLastMoveBonusTap(const Item& itemMatching);
    void PlayMatchVoiceOver(bool isForceFullPlay_);
    bool areObjectivesAboutToComplete() const;
    static float GetHoldWaitTime(const Item* FirstItem_, const Item* SecondItem_);
    static float GetBoosterHoldWaitTime(BoostType boostType_);
    static float SetlastMoveBonusWaitForOutOfMove(const Item& TempItem_);
    static void PlayBoosterCombineSound(BonusItemTypes BonusType_);
    static PopupAlignmentOptions GetPopUpAlignmentPos(int Ypos_);

    // Targets.
    void CheckMovesAndTargets();
    bool AreAllTargetsCompleted() const;
    /// Whether the picture of any destroyed piece is still in the air.
    bool AreTargetsFlying() const;
    /// The first of the level's targets that this picture counts for, or none.
    Ref<TargetObject> FindTarget(const Sprite& sprite) const;
    void DestroySpriteEvent(const Sprite& sprite, Vec2 pos, Item& item, const Arrival& callback = {});
    void UpdateTargets();

    // The win.
    void SetDefaultLevelWinReward(int Value_);
    void AddCoinFlyRewardCoins(int RewardValue_);
    void GenerateCoins(const BonusItem& BonusItem_);
    void GiveCoinRewardOnItemBreak(Vec2 SourcePos_);
    Routine ShowFireworkeffect();
    Routine PreWinAnimation();
    void SkipWin();
    void HideMatchLevelField();
    void ConfigureResultScreen();
    void HideEverythingBeforeShowingResultScreen();

    // Helps that keep a level playable.
    void CheckForDifficultyReduction();
    static int GetMinimumFailCountToReduceDifficulty();
    void CheckNoMatches();
    Routine RegenLevel();
    /// Squeezes every plain piece and gives it a new colour; `grownBack` runs once for each.
    void RecolorPlainPieces(const std::function<void()>& grownBack = {});

    // Services for obstacles.
    Ref<Square> GetRandomSquareForBubble();
    Ref<Square> GetAvailableSquare(const Item* item1);
    bool isAlreadyAllocatedSquare(const Square& TargetSquare_) const;
    void RecheckStatusOfAllExisitingOccupiedBubblesItem();
    void StartCreatingHandWashBubbles(Vec2i cell);
    Routine CreatingHandwashBubbles(Vec2i cell);
    void CreateBubbleAtSquare(const Square& TargetSquare_);
    void CheckForAnyLightingSeriesCompleteInLevel(Item& TargetLightItem_, int latestMoveCounter_ = 0);
    bool isItemAlreadyInLinkedLightList(const Item& TargetItem_) const;

    // Set by the scene.
    int TEST_LEVEL = 0;
    Ref<Object> LEVEL_FIELD_ROOT_OBJ;
    Ref<Object> OBJECTPOOL_ROOT_OBJ;
    Ref<Object> ALL_GAME_PARTICLES_CONTAINER;
    Ref<GUICounter> moves;
    Ref<Object> targetHolder;
    Ref<Object> skipWIn;
    Ref<Object> regenText;
    Ref<Object> COIN_PARENT_HOLDER;
    Ref<Object> CoinsHolderHUDobj;
    Ref<GUICounter> MovesToCoinTextUI;
    Ref<Object> FLY_COIN_PREFAB;
    Ref<Object> TrailContainerObj;
    Ref<TrailEffect> winTrail;
    int DEFAULT_WIN_COINS = 500;
    int DEFAULT_WIN_GEMS = 5;
    int MOVES_TO_COIN_CONVERSION = 10;
    float PLAYER_ITEM_INPUT_DELAY = 0.3f;

    // The level and its settings.
    int levelNum = 1;
    int maxColors = 0;
    bool levelLoaded = false;
    const Level* level = nullptr;
    const BonusMatchesSettings* bonusMatch = nullptr;
    const GameSettings* gameSettings = nullptr;
    const Scripts::DebugSettings* DebugSettings = nullptr;
    Ref<Field> field;
    Ref<PopupManager> popupManager;
    std::vector<Ref<TargetObject>> targetObjects;

    // The board's groups and the move being played.
    std::vector<Ref<Item>> matchedSquares;
    std::vector<Matches> matches;
    std::vector<Ref<Item>> bonusMatches;
    std::vector<Ref<Item>> destroyingBonusesList;
    int moveCounter = 0;  ///< Tags hits, so that a piece takes one a move. Not the moves left.
    int moveAfterCounter = 0;
    Ref<Item> TouchedBonusItem;
    Ref<Item> FirstBonusItem;
    Ref<Item> SecondBonusItem;
    Vec2 TouchedBonusItemPos{};
    Vec2 lastTouchPosition{};

    // Locks on taps, falls and the out-of-moves test.
    bool isPlayerItemInputAllowed = true;
    Latch isInputRestrictedDueToBoosterOperations;
    Latch isMatchLevelGridRestrictedToPlay;
    Latch isPinWheelBoosterInProgress;
    Latch bonusAppearAnimate;
    Latch bonusBlastOver;
    Latch pinWheelOperationOver;
    Latch IsLastMoveTapIsBoosterWaitTimer;
    Latch isFoamOnItsWay;  ///< From a blast beside a hand-wash piece until its bubbles lie on the board.

    // Relief, as the colour generator deals it.
    bool IsMatchLevelDifficultyReductionRequired = false;
    int MatchLevelDifficultyCurrentColor = 0;
    int MatchLevelDifficultyColorCount = 0;

    bool isSkipInitalObjectiveBanner = false;
    int failAttempts = 0;
    int OutOfMovePurchaseCount = 0;
    int FinalCoinRewards = 0;
    int DisplayDummyFinalCoinRewards = 0;
    int PRECALCULATED_WIN_COINS = 0;

private:
    static void AbandonLevel(int num);
    void HandleShortcuts();
    Routine DelayedCallCour(float sec, std::function<void()> callback);

    bool CanEnter(GameState state) const;
    void RunEntry();
    void LogStateCrumb(GameState state, std::string_view crumb);
    void ShowObjective();
    void EnterPlaying();
    void EnterPrefailed();
    void EnterGameOver();
    void EnterPreWin();
    void ShowPreComplete();
    void EnterPreWinAnimation();
    void EnterWin();
    void RaiseWinLose(bool fail) const;
    static void ReportWin(int played);

    void ApplyArmedBooster(Item& item);
    void SpendMove();
    bool CanFire(const Item& item) const;
    std::vector<Ref<Item>> GroupOf(const Item& item);
    void RefuseLonePiece(Item& item);
    void PlayBreakSound();
    void BlastGroup(Item& tapped, const std::vector<Ref<Item>>& group);
    Routine FireQueuedBonuses();
    Routine FinishMove();

    Routine MakeBonus(Ref<Item> tapped, std::vector<Ref<Item>> group);
    Routine GatherGroup(Ref<Item> tapped, std::vector<Ref<Item>> group);
    Ref<Task> Gather(Item& piece, Vec2 destination);
    void BreakGathered(Item& piece);
    Ref<Item> PlaceBonus(int bonusNum, int color, const std::vector<Vec2i>& cells);
    Routine TeachBonus(int row, BonusItemTypes type);
    bool CanTeach() const;
    Routine FireBonus(Ref<Item> tapped);
    void PullBonusesTogether(Vec2 destination);

    void EndPlay(GameState outcome);
    void WarnOfMovesLeft();
    void FixWinReward();
    void ShowRewardGrowth();
    void LaunchTrail(Item& target);
    void TurnMoveIntoRocket(Item* target);
    std::vector<Ref<BonusItem>> BonusesOnBoard() const;

    Routine AwaitFoam();
    void QueueLampsAround(const Item& lamp);

    GameState gameState = GameState::Prepare;
    GameState BreadID = GameState::Prepare;  ///< The state that was logged last.

    // Each happens once a level.
    bool InitalFieldPunchAnimDone = false;
    bool boostSetup = false;
    bool isFiveBannerShownOnce = false;
    bool isVoiceOverPlayedOnce = false;

    float PlayerItemInputDelayCounter = 0.3f;
    int ItemBreakIndex = 0;
    int MovesRemainingCheck = 100;
    int MatchBlastVoiceOverMovesGapCount = 2;
    int MatchBlastVoiceOverMinMovesCount = 3;

    Latch moveRunning_;

    std::vector<Ref<Square>> BubblesOccupiedSquareList;
    int lastmovechecked = 0;
    std::vector<Ref<Item>> LinkedLightsList;
};

}  // namespace Corvella::Scripts
