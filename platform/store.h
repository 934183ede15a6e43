#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Something that the player has paid for.
struct Purchase {
    std::string transaction;
    std::string productId;

    bool operator==(const Purchase&) const = default;
};

/// The store that sells the game's consumable products. It answers later, between frames.
class Store {
public:
    struct Product {
        std::string id;
        std::string price;  ///< As the player reads it.
        bool available = true;
    };

    struct Listener {
        std::function<void()> initialized;
        std::function<void(const std::string& reason)> initializeFailed;
        /// Comes again at every initialisation until the purchase is confirmed.
        std::function<void(const Purchase&)> purchased;
        std::function<void(const std::string& productId, const std::string& reason)> purchaseFailed;
    };

    virtual ~Store() = default;

    /// The prices are the game's suggestions, which the store replaces with its own.
    virtual void Initialize(std::vector<Product> products, Listener listener) = 0;
    virtual std::optional<Product> Find(const std::string& productId) const = 0;
    virtual void Buy(const std::string& productId) = 0;
    /// Reports that the goods are with the player.
    virtual void Confirm(const Purchase& purchase) = 0;
};

}  // namespace platform
