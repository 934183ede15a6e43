/*
 * Declares the component that stands between the shop's screens and the platform store. Screens
 * reach it through the static `instance`, ask it for price texts by card or offer number, and
 * begin a purchase by card, by offer or by product id. Purchases are held in two lists, so that
 * handing over goods and confirming them to the store stay separate steps.
 */
#pragma once

#include <map>

#include "core/prelude.h"
#include "platform/store.h"

namespace Corvella::Scripts {

// A scoped enum has `int` beneath it unless told otherwise, so this declaration is enough to pass
// one by value. Code that names a value such as `STARTER` needs the full definition.
enum class OFFER_PACKS;

/// The game's side of the store: its products and their prices, and the delivery of what was bought.
class PurchaseManager : public Component {
public:
    static void Describe(Type<PurchaseManager>& type);
    static inline Ref<PurchaseManager> instance;

    // The store knows a product by its exact id, so a change of one character names a different
    // product.
    static constexpr std::string_view PRODUCT_STORE_GEMS1 = "com.hollivar.store.gem.saver";
    static constexpr std::string_view PRODUCT_STORE_GEMS2 = "com.hollivar.store.gem.jewel";
    static constexpr std::string_view PRODUCT_STORE_GEMS3 = "com.hollivar.store.gem.party";
    static constexpr std::string_view PRODUCT_STORE_GEMS4 = "com.hollivar.store.gem.elite";
    static constexpr std::string_view PRODUCT_STORE_GEMS5 = "com.hollivar.store.gem.special";
    static constexpr std::string_view PRODUCT_STORE_GEMS6 = "com.hollivar.store.gem.royale";
    static constexpr std::string_view PRODUCT_ID_VALUE_PACK = "com.hollivar.store.pack.value";
    static constexpr std::string_view PRODUCT_ID_MASTER_PACK = "com.hollivar.store.pack.master";
    static constexpr std::string_view PRODUCT_ID_DESIGNER_PACK = "com.hollivar.store.pack.designer";
    static constexpr std::string_view PRODUCT_ID_VIP_PACK = "com.hollivar.store.pack.vip";
    static constexpr std::string_view PRODUCT_ID_SUPERSTAR_PACK = "com.hollivar.store.pack.superstar";
    static constexpr std::string_view PRODUCT_ID_GRAND_PACK = "com.hollivar.store.pack.grand";
    static constexpr std::string_view PRODUCT_ID_STARTER_OFFER = "com.hollivar.offer.starter";

    void InitializePurchasing();
    void MyInitialize() { InitializePurchasing(); }
    void TryInitializationAgain() { InitializePurchasing(); }
    // The pointer doubles as the flag for readiness, so it has to stay null until the store can be
    // used.
    bool IsInitialized() const { return m_StoreController != nullptr; }

    void ProductButtonClicked(int ButtonID_);
    void OfferButtonClicked(OFFER_PACKS offer);
    void BuyProductID(const std::string& productId);

    void SetDefaultText();
    void SetLocalizedPriceValue();
    std::string GetPackPrice(int CardID_) const;
    // Takes the offer as a plain number, unlike `OfferButtonClicked`, so callers that hold an
    // `OFFER_PACKS` cast it first.
    std::string GetOfferPackPrice(int offer) const;

    // Consumables leave nothing to restore or to list.
    void RestorePurchases() {}
    void CheckAlreadyPurchased() {}
    void ListProducts() {}
    void MyDebug(const std::string& /*text*/) {}

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    int TryCount = 0;
    float WaitTimeInit = 0;

private:
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void TryAgainOnInitalizeFail();
    void ProcessPurchase(const platform::Purchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void Select(std::string_view productId);
    void DeliverAll();
    std::string PriceOf(std::string_view productId) const;

    platform::Store* m_StoreController = nullptr;  ///< Set once the store has answered.
    // `std::less<>` allows a lookup by `string_view`, such as the ids above, without building a
    // `std::string` for it.
    std::map<std::string, std::string, std::less<>> prices_;
    std::vector<platform::Purchase> undelivered_;
    std::vector<platform::Purchase> delivered_;  ///< Not yet confirmed to the store.
};

}  // namespace Corvella::Scripts
