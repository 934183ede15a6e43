#pragma once

#include <map>

#include "core/prelude.h"
#include "platform/store.h"

namespace Corvella::Scripts {

enum class OFFER_PACKS;

/// The game's side of the store: its products and their prices, and the delivery of what was bought.
class PurchaseManager : public Component {
public:
    static void Describe(Type<PurchaseManager>& type);
    static inline Ref<PurchaseManager> instance;

    void InitializePurchasing();
    void MyInitialize() { InitializePurchasing(); }
    void TryInitializationAgain() { InitializePurchasing(); }
    bool IsInitialized() const { return initialized_; }

    void ProductButtonClicked(int ButtonID_);
    void OfferButtonClicked(OFFER_PACKS offer);
    void BuyProductID(const std::string& productId);

    void SetDefaultText();
    void SetLocalizedPriceValue();
    std::string GetPackPrice(int CardID_) const;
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
    std::string PriceOf(std::string_view productId) const;

    bool initialized_ = false;
    std::map<std::string, std::string, std::less<>> prices_;
    std::vector<platform::Purchase> undelivered_;
};

}  // namespace Corvella::Scripts
