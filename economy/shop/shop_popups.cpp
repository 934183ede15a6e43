/*
 * Runs the popups that give coins or sell a pack. The shop popup adds coins through the HUD's
 * counter and then closes, unless it is part of the menu tab. The starter pack shows the price and
 * goods of one offer and leaves the purchase itself to `PurchaseManager`.
 */
#include "economy/shop/shop_popups.h"

#include "core/popups/popup_manager.h"
#include "core/save/offers.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "economy/counters/gui_counter.h"
#include "economy/global_manager.h"
#include "economy/hud/hud_controller.h"
#include "economy/rewards/reward_popup.h"
#include "economy/shop/purchase_manager.h"
#include "economy/shop/shop_goods_view.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void ShopPopup::Describe(Type<ShopPopup>& type) {
    type.Extends<Popup>()
        .Field("isShopPanelShowingOnMenuTab", &ShopPopup::isShopPanelShowingOnMenuTab)
        .Field("CloseButtonObj", &ShopPopup::CloseButtonObj)
        .Field("BlackScreenTouchFieldObj", &ShopPopup::BlackScreenTouchFieldObj)
        .Operation("DebugAddCoins", &ShopPopup::DebugAddCoins)
        .Operation("OnRewarded", &ShopPopup::OnRewarded);
}

void ShopPopup::OnCreate() {
    // The two ways to close go on or off together, and either may be unset.
    for (const auto& part : {CloseButtonObj, BlackScreenTouchFieldObj}) {
        if (part) part->SetActive(!isShopPanelShowingOnMenuTab);
    }
}

void ShopPopup::DebugAddCoins() { GiveCoinsAndClose(5000); }

void ShopPopup::OnRewarded() {
    // Only the kind of reward is passed here. The amount comes from the settings, in the call
    // below.
    PopupManager::Instance->rewardPopup->Show().As<RewardPopup>()->SetReward(RewardTypes::Coins);
    GiveCoinsAndClose(GameSettings::Load().coinsReward);
}

void ShopPopup::GiveCoinsAndClose(int coins) {
    HudController::Instance->Coins->IncrementValue(coins);
    // On the menu tab the shop belongs to the page, so it stays after the coins are given.
    if (!isShopPanelShowingOnMenuTab) Hide();
}

void StarterPack::Describe(Type<StarterPack>& type) {
    type.Extends<Popup>()
        .Field("PriceText", &StarterPack::PriceText)
        .Operation("BuyButtonClicked", &StarterPack::BuyButtonClicked)
        .Operation("CloseButtonClicked", &StarterPack::CloseButtonClicked);
}

// A starter pack created later takes the place of an earlier one in this reference.
void StarterPack::OnCreate() { GlobalManager::Instance->OfferPopupRef = this; }

void StarterPack::OnStart() {
    // The price, the goods below and the buy button each name `STARTER`, so they must change
    // together, or the popup would show one offer and sell another.
    PriceText->SetText(PurchaseManager::instance->GetOfferPackPrice(static_cast<int>(OFFER_PACKS::STARTER)));
    object().Get<ShopGoodsView>()->Show(ShopGoods::OfOffer(OFFER_PACKS::STARTER));
}

void StarterPack::BuyButtonClicked() {
    PlaySound(Sound::ButtonClick);
    PurchaseManager::instance->OfferButtonClicked(OFFER_PACKS::STARTER);
}

void OfferPackPopupController::Describe(Type<OfferPackPopupController>& type) {
    type.Extends<Popup>()
        .Operation("BuyButtonClicked", &OfferPackPopupController::BuyButtonClicked)
        .Operation("CloseButtonClicked", &OfferPackPopupController::CloseButtonClicked);
}

}  // namespace Corvella::Scripts
