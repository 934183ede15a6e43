/*
 * Swaps a piece for one of another template at the same board position.
 */
#include "board/pieces/item_type_changer.h"

#include "board/field.h"
#include "board/pieces/item.h"

namespace Corvella::Scripts {

Ref<Item> ItemTypeChanger::SetType(std::string_view name, bool hideInstantly) {
    Item& old = *object().Get<Item>();
    const int color = old.GetColor();
    if (hideInstantly) {
        old.PutBackIntoPool();
    } else {
        old.DestroyItemStart({.noEffect = true});
    }
    const Ref<Item> successor = Field::Instance->CreateItem(name, old.pos);
    // The new pinwheel takes over the colour read before the old piece was removed; CreateItem may
    // return nothing.
    if (successor && successor->PieceType == PIECE_TYPE::BOOSTER_PINWHELL) successor->SetColor(color);
    return successor;
}

}  // namespace Corvella::Scripts
