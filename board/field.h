#pragma once

#include <array>

#include "board/effects/shock_wave_manager.h"
#include "board/piece_type.h"
#include "core/prelude.h"
#include "level/data/target.h"

namespace Corvella::Scripts {

class BonusItem;
class Item;
class OverlapItem;
class Square;
struct Level;
struct LevelBlock;

/// The board: a grid of cells, counted from the top left, and the pieces and overlays on them.
class Field : public Component {
public:
    using Items = std::vector<Ref<Item>>;

    static constexpr std::array<Vec2i, 4> around{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    /// What `GetCrossVectors` gives for a neighbour outside the grid.
    static constexpr Vec2i kOutside{-1000, 0};
    static inline Ref<Field> Instance;

    static void Describe(Type<Field>& type);
    void OnCreate() override;
    void OnUpdate() override;

    // The grid: field.cpp.
    bool IsInsideField(Vec2i cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }
    int GetIndex(Vec2i cell) const { return cell.x + cell.y * size.x; }
    int GetIndex(const Item& item) const;
    Vec2i GetPosition(int index) const { return {index % size.x, index / size.x}; }
    /// With `notNull` a cell outside the grid gives the nearest one.
    Ref<Square> GetSquare(Vec2i cell, bool notNull = false) const;
    Ref<Item> GetItem(Vec2i cell) const { return IsInsideField(cell) ? items[GetIndex(cell)] : nullptr; }
    Ref<OverlapItem> GetOverlap(Vec2i cell) const;
    Vec2 GetWorldPosition(Vec2i cell) const;
    Vec2 SetSquarePosition(Vec2i cell, Vec2 cellSize) const;
    Rect GetWorldRect() const;
    /// Also refreshes `worldRect`.
    Vec2 GetCenter();
    bool IsBottom(Vec2i cell, Vec2i footprint) const;

    /// Every piece once, row by row from the top.
    Items GetItems() const;
    Items GetItemsWhere(const std::function<bool(const Item&)>& test) const;
    /// A large piece is listed once for each of its cells.
    Items GetItemsAround(Vec2i center, int radius) const;
    std::vector<Ref<Square>> GetSquareAround(Vec2i center, int radius) const;
    std::array<Vec2i, 4> GetCrossVectors(Vec2i cell) const;
    /// In the order of `around`: the piece, else the overlay, else nothing.
    std::array<Ref<Item>, 4> GetItemsCross(const Item& item) const;
    Items GetNearItems(const Rect& box) const;
    Items GetRow(int row) const;
    Items GetColumn(int column) const;
    Items GetRandomItems(int count, bool simpleItem, bool notNear) const;
    bool isItemAvailableInField(PIECE_TYPE kind) const;
    int GetTargetItemCountFromField(std::string_view name) const;
    bool isToyPresentInThisColoumn(int column) const;
    bool IsAnyItemFalling() const;

    // Building and placing: field_build.cpp.
    void LoadLevel(const Level& asset);
    /// Puts a pooled piece on a cell in place of what was there. Empty for a hole or an unknown name.
    Ref<Item> CreateItem(std::string_view name, Vec2i cell);
    void CreateOverlapItem(Item& item, std::string_view name);
    void GenerateOverlapItemOnDemand(Item& item, std::string_view name) { CreateOverlapItem(item, name); }
    /// With `destroyItems` the pieces that were there return to the pool.
    void FillItemsArray(Item* item, Vec2i cell, Vec2i itemSize, bool destroyItems);
    /// Empties the cells that still hold this piece.
    void DeleteItem(const Item& item);
    Ref<Object> GetPooledObject(std::string_view name) const;

    // Groups: field_groups.cpp.
    void CheckMatches(int matchAmount = 2);
    bool HasTappableGroup() const;
    bool HasTappableBonus() const;
    /// Whether the level is in play and nothing can be tapped.
    bool IsDead() const;
    bool CouldFormGroup() const;
    bool AI() const { return ai != nullptr; }
    void SetAI(bool on);

    // Falls and refill: field_falls.cpp.
    void FallAndGenerateItems();
    void PrepareFallItems();
    void FallItems();
    Items GenItems(bool fall);
    int GetBottomEmptySquare(int column) const;
    /// Whether a bonus that is appearing or firing keeps all pieces where they are.
    bool AreFallsHeld() const;
    bool IsFrozen(int column) const { return blockColumn[column] && blockColumn[column]->IsActive(); }
    /// Freezes a column, and those less than `radius` away, for as long as an object is active.
    void BlockColumns(int column, int radius, Object& blocker);

    // Blasts: field_blasts.cpp.
    void DestroyAround(Item& bomb);
    void DestroyBombBomb(Vec2i center, const std::function<void()>& callback = {});
    void DestroyBombRocket(BonusItem& leader, BonusItem& partner, std::function<void()> callback, float time);
    void PinwheelEffectFinish(Items created, Item& pinwheel, Item* partner);
    void DestroyRow(int row, const Item* spared);
    void DestroyColumn(int column, const Item* spared);
    void DestroyColor(Item& item);
    void CheckNearbyBoosterEffectStatus();
    bool isDoubleBonusNearbyFound() const;
    Items GetDoubleBonusItems() const;

    // Feedback: field_effects.cpp.
    void FieldPunchEffectAtPos(Vec2i cell);
    static Vec2 GetPunchTarget(Vec2i direction);
    Routine FieldPunchLevelStartEffect();
    void ShakeItemEffect(Item& item);
    void ShakeAllFieldItems(bool StopTween);
    void ScreenShockWaveEffect(ShockWaveSettings kind, Vec2 position);

    Vec2i size{};
    std::vector<Ref<Square>> squares;
    Items items;  ///< By cell: a large piece is in each of its cells, and a free cell is empty.
    std::vector<Ref<OverlapItem>> overlapItems;
    Ref<Object> fieldPivot;
    Ref<Square> squarePrefab;
    Rect worldRect;
    Vec2 sqSize{};
    const Level* level = nullptr;
    std::vector<TargetSprite> targets;
    int SpawningCount = 0;
    std::vector<Ref<Object>> blockColumn;

private:
    /// A target whose pieces drop in with the refill.
    struct Spawner {
        const Target* target;
        int SpawnCounter;
    };

    /// All that the group scan reads of a cell.
    struct ScannedCell {
        const Item* item = nullptr;
        int color = 0;
        bool operator==(const ScannedCell&) const = default;
    };

    void GenField();
    void CreateSquare(int index);
    void PreCreateItems();
    void CreateDesignerItem(const LevelBlock& block, Vec2i cell);
    void ClearShadowedCells();
    void CreateArrows();
    void ConfigureTargetToBeSpawnedFromTop();
    void ShowOverlap(OverlapItem& overlay, const Item& item) const;

    Item* GetItemOrOverlap(Vec2i cell) const;
    bool TakeGroupChanges();
    void CorrectMatches();
    Routine CheckNoMatch();
    Routine AIPlay();
    Ref<Item> ChooseAITap() const;

    Routine RareUpdate();
    Spawner* DrawSpawner(int column);
    Ref<Item> DropItem(Vec2i cell, int verticalIndex);

    Routine AnimateBombRocket(Ref<BonusItem> leader, Ref<BonusItem> partner, std::function<void()> callback,
                              float time);
    Routine PinwheelEffect(Items created);

    Ref<Task> ai;
    std::vector<Spawner> spawners_;
    std::vector<ScannedCell> scanned_;
};

}  // namespace Corvella::Scripts
