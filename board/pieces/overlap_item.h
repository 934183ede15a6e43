#pragma once

#include "board/pieces/item.h"

namespace Corvella::Scripts {

/// A cage, pane or bubble that lies on a cell and takes a hit before the piece there.
class OverlapItem : public Item {
public:
    static void Describe(Type<OverlapItem>& type);

    Ref<Item> ItemUnder() const;
    void SetItemUnderOverlap(Item& item) { ItemUnderOverlap = &item; }
    void SetPieceTypeUnderOverlapItem(PIECE_TYPE kind) { PieceUnder = kind; }

    void OnCreate() override;
    void OnEnable() override;
    void ActivateItem() override;
    void DestroyItemStart(const Hit& hit) override;
    /// Removes the overlay.
    void DestroyObstacle(Item& cause) override;

    PIECE_TYPE PieceUnder = PIECE_TYPE::NONE;
    bool fixedItem = false;        ///< Holds the piece in place.
    bool canBeTouch = false;       ///< The piece can still be tapped.
    bool destroyWithItem = false;  ///< The piece goes with it.
    Ref<Item> ItemUnderOverlap;    ///< The piece that it was laid on.

private:
    bool destroyWithItemAtFirst_ = false;
};

}  // namespace Corvella::Scripts
