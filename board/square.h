#pragma once

#include "board/piece_type.h"
#include "core/prelude.h"

namespace Corvella::Scripts {

class Item;
class OverlapItem;

/// One cell of the board, with its ground and its share of the board's outline.
class Square : public Component {
public:
    static void Describe(Type<Square>& type);

    void OnStart() override;

    bool CanMoveIn() const { return type != BlocksTypes::None; }
    Vec2 GetWorldPosition() const { return {object().Position().x, pivotY}; }
    /// Where a piece anchored here stands.
    Vec2 GetWorldPosition(const Item& item) const;
    void AdjustOffset() { pivotY = object().Position().y + offsetBase * static_cast<float>(pos.y); }

    /// Whether the cell that far away is a hole or outside the board.
    bool IsEmptyAt(Vec2i step) const;
    bool IsLeftEmpty() const { return IsEmptyAt({-1, 0}); }
    bool IsRightEmpty() const { return IsEmptyAt({1, 0}); }
    bool IsUpEmpty() const { return IsEmptyAt({0, -1}); }
    bool IsDownEmpty() const { return IsEmptyAt({0, 1}); }
    bool IsLeftTopEmpty() const { return IsEmptyAt({-1, -1}); }
    bool IsRightTopEmpty() const { return IsEmptyAt({1, -1}); }
    bool IsLeftDownEmpty() const { return IsEmptyAt({-1, 1}); }
    bool IsRightDownEmpty() const { return IsEmptyAt({1, 1}); }

    void SetBorders();
    void CreateArrow();

    Vec2 size{};
    Vec2i pos{};
    float offsetBase = 0.33f;  ///< How far each row slides under the one above.
    Ref<Object> sprite;
    float pivotY = 0;
    BlocksTypes type = BlocksTypes::None;
    bool bottom = false;               ///< Pieces to be brought down are collected here.
    std::vector<Ref<Object>> outline;  ///< Corner, vertical side, horizontal side.
    Vec2 outlineCenter{};  ///< The offsets count from here, so that the outline can make room for the pieces' lids.
    Vec2 offset{0.8f, 0.9f};
    Vec2 offsetCorner{0.735f, 0.835f};
    Vec2 offsetInnerCorner{0.9f, 0.9f};
    Ref<OverlapItem> overlapItem;

private:
    void CreateSide(Vec2i step);
    void CreateCorner(const std::string& name, Vec2i step, float rotation);
    Ref<Object> CreateOutlinePiece(int kind, Vec2 fromCenter);
};

}  // namespace Corvella::Scripts
