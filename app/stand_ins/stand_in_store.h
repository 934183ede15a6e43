#pragma once

#include "app/stand_ins/switchboard.h"
#include "platform/preferences.h"
#include "platform/store.h"

namespace Corvella::Scripts {

/// Sells everything for nothing. Like a real store, it remembers unconfirmed purchases across restarts.
class StandInStore final : public platform::Store {
public:
    StandInStore(Switchboard& switchboard, platform::Preferences& preferences)
        : switchboard_(switchboard), preferences_(preferences) {}

    void Initialize(std::vector<Product> products, Listener listener) override;
    std::optional<Product> Find(const std::string& productId) const override;
    void Buy(const std::string& productId) override;
    void Confirm(const platform::Purchase& purchase) override;

    std::vector<platform::Purchase> Unconfirmed() const;
    /// The number of purchases paid for, confirmed or not.
    int Charged() const;
    /// Takes the money for a product, as when the player agrees.
    void Charge(const std::string& productId);

    Answer initialization = Answer::Succeed;
    Answer buying = Answer::Succeed;
    int initializations = 0;
    std::vector<Product> catalogue;

private:
    void Remember(const std::vector<platform::Purchase>& unconfirmed);

    Switchboard& switchboard_;
    platform::Preferences& preferences_;
    Listener listener_;
};

}  // namespace Corvella::Scripts
