#pragma once

#include <array>

#include "tests/support/journey_test.h"

namespace Corvella::Scripts {

/// Plays the map of a player who has seen its stories and hints.
class EconomyTest : public JourneyTest {
protected:
    /// Coins, hearts and the seven boosters.
    using Goods = std::array<int, 9>;

    /// `prepare` runs once the record exists, before any service has started.
    void OpenMap(const std::function<void()>& prepare = {});
    void ReopenMap(std::chrono::seconds away = {});
    void OpenPage(int page);
    /// Pauses the game for so long.
    void StayAway(std::chrono::seconds span);
    void WatchVideo();

    /// Plays `flow` once for every file operation that it makes, each time failing that one, and once for every rename,
    /// each time killing the game as it enters that one; each run begins with `setUp`. After each, the game is started
    /// again, twice, and must show the goods that the whole flow gave when `isDone`, and those from before it when not.
    void ForEveryMishap(const std::function<void()>& setUp, const std::function<void()>& flow,
                        const std::function<bool()>& isDone);

    static Goods Owned();
    static Goods GainedSince(const Goods& before);
    static bool IsOpen(const std::string& popup);
    StandIns& Outside() { return game->host().standIns(); }
};

}  // namespace Corvella::Scripts
