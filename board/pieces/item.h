#pragma once

#include "board/piece_type.h"
#include "core/prelude.h"
#include "engine/audio/audio_source.h"
#include "engine/data/action.h"
#include "engine/draw/sorting.h"
#include "engine/input/pointer.h"

namespace Corvella::Scripts {

class BonusItem;
class ColorComponent;
class LayeredBlock;
class OverlapItem;

/// How a piece is hit. `{}` is the ordinary hit of a blast.
struct Hit {
    float delay = 0;              ///< Before a piece that is not in the grid returns to the pool.
    bool noEffect = false;        ///< No particles, and no overlay saves the piece.
    std::string_view effectName;  ///< A pooled effect in place of the piece's own.
    bool destroyAround = false;   ///< The obstacles next to the piece are hit too.
};

/// Anything that stands in a cell of the board: it is tapped, grouped, hit, and falls.
class Item : public Component, public PressHandler {
public:
    static constexpr int kAnyColor = 999;
    static constexpr int kNoColor = -1000;
    static constexpr int kColorCount = 6;
    /// The tag of plain tiles, and the name of their template.
    static constexpr std::string_view kPlain = "Item";

    static void Describe(Type<Item>& type);

    void OnCreate() override;
    void OnEnable() override;
    /// An override must call it.
    void OnDisable() override { use_.reset(); }
    void OnPressed() override { ActivateItem(); }

    /// A reference that empties when the piece returns to the pool, and so never leads to a later use of the object.
    /// Keep this kind across a wait.
    Ref<Item> UntilPooled() { return use_ ? Ref<Item>(this, *use_) : nullptr; }
    bool IsInUse() const { return use_.has_value(); }

    int GetColor() const;
    void SetColor(int color);
    /// The overlay on the piece's cell.
    Ref<OverlapItem> overlapItem() const;
    /// Whether a cage lies over it.
    bool isOverlapItemToDestory() const;
    bool IsOverlapFixed() const;
    bool IsHeldInPlace() const { return fixedPosition || IsOverlapFixed(); }

    /// A tap.
    virtual void ActivateItem();
    virtual void Rotate(float degrees) { object().SetLocalRotation(degrees); }
    virtual void Flip(Vec2 scale) { object().Child(0)->SetLocalScale(scale); }

    // Hits.
    /// The once-a-move gate.
    bool WasHitThisMove() const;
    void MarkHitThisMove();
    virtual void DestroyItemStart(const Hit& hit);
    /// Does nothing to a piece that is back in the pool.
    void DestroyItemFinish(const Hit& hit = {});
    void PutBackIntoPool(float delay = 0);
    /// The reaction to the destruction of a neighbour.
    virtual void DestroyObstacle(Item& itemDestroyed);
    void DestroyObstacles(bool destroyAround);
    void DestroyObstacles(Item& item);
    void DestroyObstaclesAround();
    /// The overlay on its cell has gone.
    virtual void Uncover() { touchable = true; }

    // Looks.
    void SetLayer(int layer, std::string_view layerName, int extraOrder = 0);
    void SetLayerName(std::string_view layerName);
    /// Draws it over the rows below its own.
    void SortByRow(int extraOrder = 0);
    void BackupLayer();
    void RestoreLayer();
    void SqueezeAnimation(std::function<void()> squeezed, std::function<void()> unsqueezed, float duration);
    void UnSqueezeAnimation(std::function<void()> unsqueezed, float duration);
    void ChangeIconSpriteIfBooster();
    /// Starts a pooled effect where the piece is.
    Ref<Object> ShowEffect(std::string_view name) const;
    /// Jolts the picture, unless the piece is falling or still jolting.
    void Punch(Vec2 offset, float seconds);
    /// Rocks the picture back and forth until stopped, and returns that rocking, so that whoever began it can stop it
    /// alone.
    Ref<Task> Shiver(float degrees, float period);
    void StopShiver() { Stop(shiver_); }
    void PunchComplete() { isTweenInProgress = false; }

    // Groups.
    bool CanJoinGroup() const { return matchable && !falling; }
    /// Fills the level's `matchedSquares` with this piece's group and returns its size.
    int CheckMatches();
    /// Fills the level's `bonusMatches` with this piece and the bonus pieces connected to it.
    void CheckBonusMatches();

    // Falls.
    /// Starts a fall if there is room below, and tells whether there was.
    bool CheckBelow();
    /// Falls to the cell that the piece holds.
    void MoveTo();
    void StopFall();
    void CheckStopFallManually() { StopFall(); }

    PIECE_TYPE PieceType = PIECE_TYPE::NONE;
    std::vector<Ref<SpriteRenderer>> sr;  ///< The first one's picture is reported to the targets.
    std::vector<Ref<ColorComponent>> colorComponent;
    Ref<Object> IconObj;
    bool canBePooled = false;
    bool explodable = true;
    bool fixedPosition = false;
    bool matchable = false;
    bool anyColor = false;
    bool destroyOnBottomRow = false;
    bool coloredObstacle = false;
    bool nonColoredObstacle = false;
    bool destroyObstaclesAround = false;
    bool canFallThrough = false;  ///< The refill reaches the cells below it.
    bool fallAfter = false;
    bool fallAnimated = false;
    bool touchable = false;
    Vec2i size{1, 1};
    AudioClip appearSound, activateSound, explosionSound;
    int localMatches = 0;
    int bonusNum = 0;
    bool premadeFromEditor = false;
    int index = 0;
    Vec2i pos{};  ///< The top left cell of its footprint.
    Ref<BonusItem> bonus;
    int latestMoveCounter = 0;
    bool simpleItem = false;
    Ref<Animator> animator;
    int layerMultiplicator = 0;
    Ref<SortingGroup> sortingGroup;
    Ref<Object> itemsParticles;
    Action OnPress, OnDestroyEvent;
    Ref<LayeredBlock> layeredBlock;
    bool falling = false;
    Event<int> OnSetLayer;
    Event<int> OnMatch;  ///< With `bonusNum`, when it changes.
    bool isTweenInProgress = false;
    bool isCreateTargetSpriteOnItemDestory = true;
    int LightingStatus = 0;

protected:
    void ShowDestroyEffect(std::string_view effectName);
    void ReportToTargets();
    /// Keeps the piece where it is, out of groups and falls, until it returns to the pool.
    void Hover();

private:
    bool IsSavedByOverlay(const Hit& hit);
    void SetBonusNum(int number);
    std::optional<int> LandingRow() const;
    Routine Fall(Vec2 targetPosition);
    bool FallFurther();
    void SetTrigger(const std::string& name);

    std::optional<Trackable> use_;
    Ref<Task> moveToCor;
    Ref<Task> shiver_;
    Sorting backupSorting_;
    Vec2 saveScale{1, 1};
    std::optional<double> startTimeGlobal;  ///< When it last left rest.
};

}  // namespace Corvella::Scripts
