/*
 * Writes a product's coins and item counts into its texts and hides the items it does not contain.
 */
#include "economy/shop/shop_goods_view.h"

#include "economy/global_manager.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {
namespace {

void ShowItem(Object& item, int count) {
    item.SetActive(count > 0);
    item.GetInChildren<Text>()->SetNumber(count);
}

}  // namespace

void ShopGoodsView::Describe(Type<ShopGoodsView>& type) {
    type.Field("CoinsText", &ShopGoodsView::CoinsText).Field("ItemsRoot", &ShopGoodsView::ItemsRoot);
}

void ShopGoodsView::Show(const ShopGoods& goods) {
    CoinsText->SetNumber(goods.coins);
    if (!ItemsRoot) return;
    ShowItem(*ItemsRoot->Child(0), goods.hearts);
    // Child 0 holds the hearts, so booster i is at child i + 1: `boosters[2]` goes to child 3.
    for (int i = 0; i < std::ssize(goods.boosters); ++i) ShowItem(*ItemsRoot->Child(i + 1), goods.boosters[i]);
}

}  // namespace Corvella::Scripts
