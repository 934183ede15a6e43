#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

/// The shop as a popup. On the home page it has no way to close.
class ShopPopup : public Popup {
public:
    static void Describe(Type<ShopPopup>& type);

    void DebugAddCoins();
    void OnRewarded();

    void OnCreate() override;

    bool isShopPanelShowingOnMenuTab = false;
    Ref<Object> CloseButtonObj;
    Ref<Object> BlackScreenTouchFieldObj;

private:
    void GiveCoinsAndClose(int coins);
};

/// Offers the starter pack.
class StarterPack : public Popup {
public:
    static void Describe(Type<StarterPack>& type);

    void BuyButtonClicked();
    void CloseButtonClicked() { Hide(); }

    void OnCreate() override;
    void OnStart() override;

    Ref<Text> PriceText;
};

/// An offer with no product behind it yet.
class OfferPackPopupController : public Popup {
public:
    static void Describe(Type<OfferPackPopupController>& type);

    void BuyButtonClicked() { Hide(); }
    void CloseButtonClicked() { Hide(); }
};

}  // namespace Corvella::Scripts
