#pragma once

#include "tests/support/journey_test.h"

namespace Corvella::Scripts {

/// Plays the map of a player who has seen its stories and hints.
class EconomyTest : public JourneyTest {
protected:
    /// `prepare` runs once the record exists, before any service has started.
    void OpenMap(const std::function<void()>& prepare = {});
    void ReopenMap(std::chrono::seconds away = {});
    void OpenPage(int page);
    /// Pauses the game for so long.
    void StayAway(std::chrono::seconds span);
    void WatchVideo();

    static Goods GainedSince(const Goods& before);
    static bool IsOpen(const std::string& popup);
    StandIns& Outside() { return game->host().standIns(); }
};

}  // namespace Corvella::Scripts
