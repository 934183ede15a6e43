#pragma once

#include <array>

#include "core/prelude.h"

namespace Corvella::Scripts {

struct ShopGoods;

/// Writes out what a product holds, from the same table that delivers it.
class ShopGoodsView : public Component {
public:
    static void Describe(Type<ShopGoodsView>& type);

    void Show(const ShopGoods& goods);

    Ref<Text> CoinsText;
    /// Its children are the hearts and then the seven boosters, each with a text for its count.
    Ref<Object> ItemsRoot;
};

}  // namespace Corvella::Scripts
