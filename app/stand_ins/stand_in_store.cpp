/*
 * Plays the shop on the desktop and keeps on disk which purchases the game has not yet confirmed.
 * The constructor loads the ledger from its file or, when there is none, from the preferences.
 * Each later change goes through Keep, which rewrites the whole file; if that fails, isKept_ stays
 * false until KeepWhenDue or KeepLast gets it written. Answers to Initialize and Buy are posted on
 * the Switchboard, so they arrive after those methods have returned. Purchases still unconfirmed
 * are announced again after each successful initialization.
 */
#include "app/stand_ins/stand_in_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "platform/log.h"

namespace Corvella::Scripts {
namespace {

// Where earlier versions kept the ledger.
constexpr char kUnconfirmedKey[] = "StandInStoreUnconfirmed";
constexpr char kTransactionsKey[] = "StandInStoreTransactions";

}  // namespace

StandInStore::StandInStore(Switchboard& switchboard, platform::Files& files, platform::Preferences& preferences,
                           std::function<platform::UtcTime()> clock)
    : switchboard_(switchboard), files_(files), preferences_(preferences), clock_(std::move(clock)) {
    Load();
}

void StandInStore::Load() {
    std::optional<std::string> text;
    try {
        // Reading has a try block of its own because a failed read says nothing about the
        // contents. Starting with an empty ledger instead would let the next change overwrite a
        // file that may be intact.
        text = files_.ReadIfAny(kLedgerFile);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("The store's ledger cannot be read, and is left as it is: {}", error.what()));
    }
    // Returns past the deletions at the end, so the old keys stay until Write has stored their
    // contents in the file.
    if (!text) return TakeOverFromPreferences();
    try {
        const auto ledger = nlohmann::json::parse(*text);
        ledger_.charged = ledger.at("charged").get<int>();
        for (const auto& each : ledger.at("unconfirmed")) {
            ledger_.unconfirmed.push_back({each.at("transaction"), each.at("productId")});
        }
    } catch (const std::exception& error) {
        // The fields are filled one by one, so a fault halfway leaves a count or some purchases
        // behind. These are dropped, and the store starts empty.
        ledger_ = {};
        platform::Log::Warning("The store's unreadable ledger was moved to {}: {}", files_.SetAside(kLedgerFile),
                               error.what());
    }
    // A takeover that was cut off once the ledger was written has left these behind.
    preferences_.DeleteKey(kUnconfirmedKey);
    preferences_.DeleteKey(kTransactionsKey);
}

void StandInStore::TakeOverFromPreferences() {
    if (!preferences_.HasKey(kUnconfirmedKey) && !preferences_.HasKey(kTransactionsKey)) return;
    ledger_.charged = preferences_.GetInt(kTransactionsKey);
    std::istringstream words(preferences_.GetString(kUnconfirmedKey));
    // The old text is a row of words, a transaction and its product in turn. "t1 gems t2 coins"
    // gives two purchases; a last transaction without a product ends the loop and is dropped.
    for (platform::Purchase next; words >> next.transaction >> next.productId;) ledger_.unconfirmed.push_back(next);
    Keep();
}

void StandInStore::Keep() {
    // Marked before the attempt, so that a failed write leaves the change pending for KeepWhenDue
    // and KeepLast.
    isKept_ = false;
    Write();
}

void StandInStore::KeepWhenDue() {
    if (!isKept_ && retries_.IsDue(clock_())) Write();
}

std::optional<std::string> StandInStore::KeepLast() { return isKept_ ? std::nullopt : Write(); }

std::optional<std::string> StandInStore::Write() {
    auto ledger = nlohmann::json{{"charged", ledger_.charged}, {"unconfirmed", nlohmann::json::array()}};
    for (const auto& [transaction, productId] : ledger_.unconfirmed) {
        ledger["unconfirmed"].push_back({{"transaction", transaction}, {"productId", productId}});
    }
    try {
        files_.Write(kLedgerFile, ledger.dump(1));
    } catch (const std::exception& error) {
        // A real store keeps its ledger away from the player's disk; this one tries again a second later.
        if (retries_.Fail(clock_())) platform::Log::Warning("The store's ledger was not written: {}", error.what());
        return error.what();
    }
    isKept_ = true;
    retries_.Succeed();
    // Only now does the ledger no longer need its old place.
    preferences_.DeleteKey(kUnconfirmedKey);
    preferences_.DeleteKey(kTransactionsKey);
    return std::nullopt;
}

/// The time and a random part: a ledger that was lost starts its count again, and the clock may have been set back.
std::string StandInStore::NewTransaction() const {
    // At 1,700,000,000 seconds since the epoch and a random 42, the result is
    // "1700000000000000-0000002a".
    const auto since = clock_().time_since_epoch();
    return fmt::format("{}-{:08x}", std::chrono::duration_cast<std::chrono::microseconds>(since).count(),
                       std::random_device()());
}

void StandInStore::Initialize(std::vector<Product> products, Listener listener) {
    ++initializations;
    // The first catalogue that is not empty stays for good, while the listener is replaced by each
    // call. The calls posted below use whichever listener is set when they are delivered.
    if (catalogue.empty()) catalogue = std::move(products);
    listener_ = std::move(listener);
    const auto finish = [this] {
        listener_.initialized();
        // A listener may confirm at once, which changes the ledger.
        for (const platform::Purchase& purchase : std::vector(ledger_.unconfirmed)) listener_.purchased(purchase);
    };
    switchboard_.Reply(initialization, finish, [this] { listener_.initializeFailed("PurchasingUnavailable"); });
}

std::optional<platform::Store::Product> StandInStore::Find(const std::string& productId) const {
    const auto product = std::ranges::find(catalogue, productId, &Product::id);
    return product == catalogue.end() ? std::nullopt : std::optional(*product);
}

void StandInStore::Buy(const std::string& productId) {
    // An agreed purchase takes three rounds through the switchboard: this call, the one that opens
    // the screen and the one that brings the player's answer. The lambdas copy productId because
    // they run after Buy has returned. By then the product must be in the catalogue, since value()
    // throws when Find comes back empty.
    const auto ask = [=, this] {
        switchboard_.Present("Purchase", Find(productId).value().price, [=, this](bool agreed) {
            agreed ? Charge(productId) : listener_.purchaseFailed(productId, "UserCancelled");
        });
    };
    switchboard_.Reply(buying, ask, [=, this] { listener_.purchaseFailed(productId, "PaymentDeclined"); });
}

void StandInStore::Charge(const std::string& productId) {
    ++ledger_.charged;
    const platform::Purchase purchase{NewTransaction(), productId};
    ledger_.unconfirmed.push_back(purchase);
    // Written before the listener hears of it: if the game stops in between, the purchase is still
    // in the ledger and is announced at the next start. A failed write does not hold back the
    // announcement.
    Keep();
    listener_.purchased(purchase);
}

void StandInStore::Confirm(const platform::Purchase& purchase) {
    // The count of charges stays as it is. Confirming a purchase that is not in the list removes
    // nothing, but still writes the ledger.
    std::erase(ledger_.unconfirmed, purchase);
    Keep();
}

}  // namespace Corvella::Scripts
