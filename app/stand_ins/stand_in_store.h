#pragma once

#include "app/stand_ins/switchboard.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/store.h"

namespace Corvella::Scripts {

/// Sells everything for nothing. Like a real store, it remembers unconfirmed purchases across restarts, in a ledger of
/// its own beside the game's files, and never gives two purchases the same transaction, whatever became of its ledger.
class StandInStore final : public platform::Store {
public:
    static constexpr char kLedgerFile[] = "StandInStore.json";

    /// Reads the ledger, or takes over the one that earlier versions kept in the preferences. Throws, in words for the
    /// player, when the disk does not give it.
    StandInStore(Switchboard& switchboard, platform::Files& files, platform::Preferences& preferences,
                 std::function<platform::UtcTime()> clock);

    void Initialize(std::vector<Product> products, Listener listener) override;
    std::optional<Product> Find(const std::string& productId) const override;
    void Buy(const std::string& productId) override;
    void Confirm(const platform::Purchase& purchase) override;

    const std::vector<platform::Purchase>& Unconfirmed() const { return ledger_.unconfirmed; }
    /// The number of purchases paid for, confirmed or not.
    int Charged() const { return ledger_.charged; }
    /// Takes the money for a product, as when the player agrees.
    void Charge(const std::string& productId);
    /// Writes a ledger that the disk did not take, once a second until it does. For every frame.
    void KeepWhenDue();
    /// The same without waiting, as the game closes. Returns why the ledger could not be written, or nothing when it
    /// is in its file.
    std::optional<std::string> KeepLast();

    Answer initialization = Answer::Succeed;
    Answer buying = Answer::Succeed;
    int initializations = 0;
    std::vector<Product> catalogue;

private:
    struct Ledger {
        int charged = 0;
        std::vector<platform::Purchase> unconfirmed;
    };

    void Load();
    void TakeOverFromPreferences();
    /// Writes the ledger after a change, at once: changes are few, and each matters.
    void Keep();
    std::optional<std::string> Write();
    std::string NewTransaction() const;

    Switchboard& switchboard_;
    platform::Files& files_;
    platform::Preferences& preferences_;
    std::function<platform::UtcTime()> clock_;
    Listener listener_;
    Ledger ledger_;
    bool isKept_ = true;
    platform::Backoff retries_;
};

}  // namespace Corvella::Scripts
