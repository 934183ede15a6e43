/*
 * Sells the shop's products through the platform store and hands out what was bought.
 * Initialization is retried after a failure, and built-in prices stand until the store gives its
 * own. A button leads by card or offer to a product id and on to Buy, while the outcome comes back
 * through callbacks. A purchase waits in `undelivered_` until the scene can take it, then in
 * `delivered_` until the record is written, and only then is it confirmed to the store. Noted
 * transactions keep a repeated report from delivering twice.
 */
#include "economy/shop/purchase_manager.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <sstream>
#include <utility>

#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/offers.h"
#include "core/save/player_progress_data.h"
#include "core/singleton.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/callback.h"
#include "economy/global_manager.h"
#include "economy/hud/hud_controller.h"
#include "engine/application.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {
namespace {

// `card` is the number by which shop buttons and GlobalManager know the product, and
// `defaultPrice` is shown until the store supplies one.
struct Product {
    std::string_view id;
    std::string_view defaultPrice;
    int card;
};

constexpr int kNoCard = 0;
constexpr std::string_view kStarterOffer = PurchaseManager::PRODUCT_ID_STARTER_OFFER;
constexpr int kLastRetry = 5;
// Each retry waits this much longer than the one before.
constexpr float kRetryDelayStep = 10;
/// The transactions last delivered, which the store may report again until it has heard that they were. A player
/// cannot buy this many things before it asks again, at the next start.
constexpr char kDeliveredKey[] = "DeliveredPurchases";
constexpr std::size_t kDeliveriesKept = 20;

constexpr Product kProducts[] = {
    {PurchaseManager::PRODUCT_STORE_GEMS1, "$ 0.99", 7},
    {PurchaseManager::PRODUCT_STORE_GEMS2, "$ 4.99", 8},
    {PurchaseManager::PRODUCT_STORE_GEMS3, "$ 9.99", 9},
    {PurchaseManager::PRODUCT_STORE_GEMS4, "$ 19.99", 10},
    {PurchaseManager::PRODUCT_STORE_GEMS5, "$ 39.99", 11},
    {PurchaseManager::PRODUCT_STORE_GEMS6, "$ 79.99", 12},
    {PurchaseManager::PRODUCT_ID_VALUE_PACK, "$ 1.99", 1},
    {PurchaseManager::PRODUCT_ID_MASTER_PACK, "$ 7.99", 2},
    {PurchaseManager::PRODUCT_ID_DESIGNER_PACK, "$ 14.99", 3},
    {PurchaseManager::PRODUCT_ID_VIP_PACK, "$ 34.99", 4},
    {PurchaseManager::PRODUCT_ID_SUPERSTAR_PACK, "$ 49.99", 5},
    {PurchaseManager::PRODUCT_ID_GRAND_PACK, "$ 99.99", 6},
    {kStarterOffer, "$ 1.99", kNoCard},
};

// The numbers go to the analytics as they are, so they must keep their values.
enum PurchaseStatus { kSelected = 0, kStarted = 1, kFailed = 3 };

void Report(PurchaseStatus status) { AnalyticsManager::RegisterIAPoperationStatus(status); }

std::string_view ProductOfCard(int card) {
    const Product* product = std::ranges::find(kProducts, card, &Product::card);
    // The starter offer has card 0 in the table, so without the check for kNoCard a lookup of 0
    // would find it.
    return card == kNoCard || product == std::end(kProducts) ? "" : product->id;
}

std::string_view ProductOfOffer(OFFER_PACKS offer) { return offer == OFFER_PACKS::STARTER ? kStarterOffer : ""; }

/// The goods go through the HUD's counters and are announced by a popup, which the splash would hide.
bool CanDeliver() {
    return GlobalManager::Instance && HudController::Instance && PopupManager::Instance &&
           !Prefs().GetInt(Pref::kIsSplashShowing);
}

// The transactions are kept as one string, oldest first, and split at white space, so an id must
// not contain any.
std::vector<std::string> Delivered() {
    std::istringstream words(Prefs().GetString(kDeliveredKey));
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

bool WasDelivered(const platform::Purchase& purchase) {
    return std::ranges::count(Delivered(), purchase.transaction) > 0;
}

void NoteDelivery(const platform::Purchase& purchase) {
    std::vector<std::string> delivered = Delivered();
    delivered.push_back(purchase.transaction);
    // How many of the oldest to drop: 21 - min(21, 20) = 1, but 5 - min(5, 20) = 0. The `min`
    // keeps the unsigned subtraction from wrapping round.
    const std::size_t dropped = delivered.size() - std::min(delivered.size(), kDeliveriesKept);
    Prefs().SetString(kDeliveredKey, fmt::format("{}", fmt::join(delivered | std::views::drop(dropped), " ")));
}

void Deliver(std::string_view productId) {
    Record().SetRealPurchasesCount(Record().RealPurchasesCount() + 1);
    // The starter offer has no card of its own, so it is delivered as an offer pack before the
    // table is searched.
    if (productId == kStarterOffer) return GlobalManager::Instance->DeliverOfferPackItems(OFFER_PACKS::STARTER);
    const Product* product = std::ranges::find(kProducts, productId, &Product::id);
    if (product != std::end(kProducts)) GlobalManager::Instance->DeliverPurchasedShopItems(product->card);
}

}  // namespace

void PurchaseManager::Describe(Type<PurchaseManager>& type) {
    // TryAgainOnInitalizeFail schedules the retry by this name, so the two strings must match.
    type.Operation("TryInitializationAgain", &PurchaseManager::TryInitializationAgain);
}

void PurchaseManager::OnCreate() {
    if (ClaimLastingInstance(instance, *this)) SetDefaultText();
}

void PurchaseManager::OnStart() { InitializePurchasing(); }

void PurchaseManager::InitializePurchasing() {
    // A retry that comes after the store is ready ends here.
    if (IsInitialized()) return;
    std::vector<platform::Store::Product> products;
    for (const Product& each : kProducts) products.push_back({std::string(each.id), std::string(each.defaultPrice)});
    Services().store->Initialize(std::move(products),
                                 {.initialized = Callback(this, &PurchaseManager::OnInitialized),
                                  .initializeFailed = Callback(this, &PurchaseManager::OnInitializeFailed),
                                  .purchased = Callback(this, &PurchaseManager::ProcessPurchase),
                                  .purchaseFailed = Callback(this, &PurchaseManager::OnPurchaseFailed)});
}

void PurchaseManager::OnInitialized() {
    m_StoreController = Services().store;
    SetLocalizedPriceValue();
}

void PurchaseManager::OnInitializeFailed(const std::string& reason) {
    Log::Info("********** OnInitializeFailed InitializationFailureReason:{}", reason);
    TryAgainOnInitalizeFail();
}

void PurchaseManager::TryAgainOnInitalizeFail() {
    // Retries go on while TryCount is at most 5; after that the built-in prices stay.
    if (TryCount > kLastRetry) return;
    InvokeAfter(WaitTimeInit, "TryInitializationAgain");
    ++TryCount;
    WaitTimeInit += kRetryDelayStep;
}

void PurchaseManager::SetDefaultText() {
    for (const Product& product : kProducts) prices_[std::string(product.id)] = product.defaultPrice;
}

void PurchaseManager::SetLocalizedPriceValue() {
    // Starting again from the defaults means that a product the store does not find shows its
    // built-in price, not one left from an earlier call.
    SetDefaultText();
    if (!IsInitialized()) return Log::Info("SetLocalizedPriceValue -- IAP NOT INITIALIZED  ");
    for (auto& [id, price] : prices_) {
        if (const auto product = m_StoreController->Find(id)) price = product->price;
    }
}

std::string PurchaseManager::PriceOf(std::string_view productId) const {
    const auto price = prices_.find(productId);
    // An unknown product has an empty price.
    return price == prices_.end() ? "" : price->second;
}

std::string PurchaseManager::GetPackPrice(int CardID_) const { return PriceOf(ProductOfCard(CardID_)); }

std::string PurchaseManager::GetOfferPackPrice(int offer) const {
    return PriceOf(ProductOfOffer(static_cast<OFFER_PACKS>(offer)));
}

void PurchaseManager::ProductButtonClicked(int ButtonID_) { Select(ProductOfCard(ButtonID_)); }
void PurchaseManager::OfferButtonClicked(OFFER_PACKS offer) { Select(ProductOfOffer(offer)); }

void PurchaseManager::Select(std::string_view productId) {
    Report(kSelected);
    Log::Info("Selected productstring:: {}", productId);
    BuyProductID(std::string(productId));
}

void PurchaseManager::BuyProductID(const std::string& productId) {
    Log::Info("BuyProductID :: {}", productId);
    if (!IsInitialized()) return Log::Info("BuyProductID FAIL. Not initialized.");
    const auto product = m_StoreController->Find(productId);
    if (!product || !product->available) {
        return Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    Log::Info("Purchasing product asychronously: '{}'", productId);
    // This just opens the purchase. Its result arrives later in ProcessPurchase or
    // OnPurchaseFailed, so nothing is delivered here.
    m_StoreController->Buy(productId);
    Report(kStarted);
}

// Queues the purchase without delivering it, as the store may report one while there is no HUD to
// take the goods. A purchase reported again while it waits stays a single entry.
void PurchaseManager::ProcessPurchase(const platform::Purchase& purchase) {
    if (std::ranges::find(undelivered_, purchase) == undelivered_.end()) undelivered_.push_back(purchase);
}

void PurchaseManager::OnUpdate() {
    if (!undelivered_.empty() && CanDeliver()) DeliverAll();
    // The store forgets what it has been told of, so it hears only of what the files hold.
    if (delivered_.empty() || !Record().IsWritten()) return;
    // The list is emptied before the calls, so a purchase noted meanwhile goes into a fresh list
    // and waits for its own write.
    for (const platform::Purchase& purchase : std::exchange(delivered_, {})) Services().store->Confirm(purchase);
}

void PurchaseManager::DeliverAll() {
    for (const platform::Purchase& purchase : std::exchange(undelivered_, {})) {
        // One delivered before brings no goods now, but still goes on to `delivered_`: the store
        // is reporting it again and has yet to be told.
        if (!WasDelivered(purchase)) {
            // The goods and the note of them belong together. Saved apart, a stop in between could
            // give the goods twice or not at all.
            PlayerProgressData::InOneWrite([&] {
                Deliver(purchase.productId);
                NoteDelivery(purchase);
            });
        }
        if (std::ranges::find(delivered_, purchase) == delivered_.end()) delivered_.push_back(purchase);
    }
}

void PurchaseManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
    Report(kFailed);
}

}  // namespace Corvella::Scripts
