#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

class Popup;
class ShopController;

/// One product of the shop.
class ShopCardController : public Component {
public:
    static void Describe(Type<ShopCardController>& type);

    void BuyButtonClicked();
    void MoreButtonClicked();

    void OnStart() override;

    int CardID = 0;
    Ref<Text> PriceText;
    Ref<ShopController> shopControllerRef;
};

/// The cards of the shop, in its popup or on its home page.
class ShopController : public Component {
public:
    static void Describe(Type<ShopController>& type);

    void ClosePopup();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    bool isPopupShop = false;
    std::vector<Ref<ShopCardController>> ShopCardsCollection;  ///< Those below it.
    std::vector<Ref<Object>> ShopPopupObjs;
    Ref<Text> CoinHudText;
    Ref<Popup> ShopPopupRef;
};

}  // namespace Corvella::Scripts
