/*
 * Fills in the shop's cards and passes their buy clicks on. A card uses its number for the price,
 * for the goods it lists and for the purchase, so the three agree as long as they go by `CardID`.
 * The controller collects the cards below it, gives them a reference back to itself, and switches
 * the parts that belong to the popup form.
 */
#include "economy/shop/shop_controller.h"

#include "core/popups/popup.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/global_manager.h"
#include "economy/shop/purchase_manager.h"
#include "economy/shop/shop_goods_view.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void ShopCardController::Describe(Type<ShopCardController>& type) {
    type.Field("CardID", &ShopCardController::CardID)
        .Field("PriceText", &ShopCardController::PriceText)
        .Operation("BuyButtonClicked", &ShopCardController::BuyButtonClicked)
        .Operation("MoreButtonClicked", &ShopCardController::MoreButtonClicked);
}

void ShopCardController::OnStart() {
    // Card numbers start at 1. A card left at the default 0 keeps its texts as laid out and needs
    // neither a price text nor a goods view.
    if (CardID <= 0) return;
    PriceText->SetText(PurchaseManager::instance->GetPackPrice(CardID));
    object().Get<ShopGoodsView>()->Show(ShopGoods::OfCard(CardID));
}

void ShopCardController::BuyButtonClicked() {
    PlaySound(Sound::ButtonClick);
    PurchaseManager::instance->ProductButtonClicked(CardID);
}

void ShopCardController::MoreButtonClicked() { PlaySound(Sound::ButtonClick); }

void ShopController::Describe(Type<ShopController>& type) {
    type.Field("isPopupShop", &ShopController::isPopupShop)
        .Field("ShopPopupObjs", &ShopController::ShopPopupObjs)
        .Field("CoinHudText", &ShopController::CoinHudText)
        .Field("ShopPopupRef", &ShopController::ShopPopupRef)
        .Operation("ClosePopup", &ShopController::ClosePopup);
}

void ShopController::OnCreate() {
    ShopCardsCollection = object().GetAllInChildren<ShopCardController>();
    for (const auto& card : ShopCardsCollection) card->shopControllerRef = this;
    // A shop without a popup leaves the global reference alone instead of clearing the one another
    // shop has set.
    if (ShopPopupRef) GlobalManager::Instance->ShopPopupRef = ShopPopupRef;
}

void ShopController::OnEnable() {
    // Sets the parts in both directions, so their state in the layout does not matter.
    for (const Ref<Object>& part : ShopPopupObjs) part->SetActive(isPopupShop);
}

void ShopController::OnStart() {
    if (CoinHudText) CoinHudText->SetNumber(Record().Coins());
}

void ShopController::ClosePopup() {
    if (ShopPopupRef) ShopPopupRef->Hide();
}

}  // namespace Corvella::Scripts
