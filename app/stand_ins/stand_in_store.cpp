#include "app/stand_ins/stand_in_store.h"

#include <algorithm>
#include <sstream>

namespace Corvella::Scripts {
namespace {

constexpr const char* kUnconfirmedKey = "StandInStoreUnconfirmed";
constexpr const char* kTransactionsKey = "StandInStoreTransactions";

}  // namespace

void StandInStore::Initialize(std::vector<Product> products, Listener listener) {
    ++initializations;
    if (catalogue.empty()) catalogue = std::move(products);
    listener_ = std::move(listener);
    const auto finish = [this] {
        listener_.initialized();
        for (const platform::Purchase& purchase : Unconfirmed()) listener_.purchased(purchase);
    };
    switchboard_.Reply(initialization, finish, [this] { listener_.initializeFailed("PurchasingUnavailable"); });
}

std::optional<platform::Store::Product> StandInStore::Find(const std::string& productId) const {
    const auto product = std::ranges::find(catalogue, productId, &Product::id);
    return product == catalogue.end() ? std::nullopt : std::optional(*product);
}

void StandInStore::Buy(const std::string& productId) {
    const auto ask = [=, this] {
        switchboard_.Present("Purchase", Find(productId).value().price, [=, this](bool agreed) {
            agreed ? Charge(productId) : listener_.purchaseFailed(productId, "UserCancelled");
        });
    };
    switchboard_.Reply(buying, ask, [=, this] { listener_.purchaseFailed(productId, "PaymentDeclined"); });
}

int StandInStore::Charged() const { return preferences_.GetInt(kTransactionsKey); }

void StandInStore::Charge(const std::string& productId) {
    const int transaction = Charged() + 1;
    preferences_.SetInt(kTransactionsKey, transaction);
    auto unconfirmed = Unconfirmed();
    unconfirmed.push_back({std::to_string(transaction), productId});
    Remember(unconfirmed);
    listener_.purchased(unconfirmed.back());
}

void StandInStore::Confirm(const platform::Purchase& purchase) {
    auto unconfirmed = Unconfirmed();
    std::erase(unconfirmed, purchase);
    Remember(unconfirmed);
}

std::vector<platform::Purchase> StandInStore::Unconfirmed() const {
    std::vector<platform::Purchase> purchases;
    std::istringstream words(preferences_.GetString(kUnconfirmedKey));
    for (platform::Purchase next; words >> next.transaction >> next.productId;) purchases.push_back(next);
    return purchases;
}

void StandInStore::Remember(const std::vector<platform::Purchase>& unconfirmed) {
    std::string words;
    for (const auto& [transaction, productId] : unconfirmed) words += transaction + " " + productId + " ";
    preferences_.SetString(kUnconfirmedKey, words);
    preferences_.Save();
}

}  // namespace Corvella::Scripts
