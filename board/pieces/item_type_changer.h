/*
 * Declares a component whose shorthand methods pass a fixed template name to SetType, which does
 * the replacing.
 */
#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

class Item;

/// Replaces its piece, in place, by one of another template.
class ItemTypeChanger : public Component {
public:
    // With hideInstantly the old piece goes straight to the pool; otherwise it is hit without
    // effects. Returns the new piece, or an empty reference if none was created.
    Ref<Item> SetType(std::string_view name, bool hideInstantly);
    Ref<Item> SetRocket(bool hideInstantly) { return SetType("Rocket", hideInstantly); }
    Ref<Item> SetBomb(bool hideInstantly) { return SetType("Bomb", hideInstantly); }
    Ref<Item> SetPinwheel(bool hideInstantly) { return SetType("Pinwheel", hideInstantly); }
    Ref<Item> SetIngredient(bool hideInstantly) { return SetType("Ingredient", hideInstantly); }
    Ref<Item> SetIngredientBig(bool hideInstantly) { return SetType("IngredientBig", hideInstantly); }
    Ref<Item> SetBallItem(bool hideInstantly) { return SetType("BallItem", hideInstantly); }
};

}  // namespace Corvella::Scripts
