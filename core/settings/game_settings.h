#pragma once

#include "core/prelude.h"
#include "engine/motion/curve.h"

namespace Corvella::Scripts {

enum class MapTypes { NoMap, ScrollingsMap, GridLevels };

/// The values that designers tune.
struct GameSettings {
    static void Describe(Type<GameSettings>& type);
    static const GameSettings& Load();

    /// The field of that name, for `int`, `bool` and `MapTypes`. Throws when there is none of that type.
    template <class T>
    T GetAttribute(std::string_view name) const;

    /// How long one heart takes to come back.
    int RestLifeSeconds() const {
        return TotalTimeForRestLifeHours * 3600 + TotalTimeForRestLifeMin * 60 + TotalTimeForRestLifeSec;
    }

    int CapOfLife = 0;
    int coins = 0;
    int refillLifeCost = 0;
    int TotalTimeForRestLifeHours = 0;
    int TotalTimeForRestLifeMin = 0;
    int TotalTimeForRestLifeSec = 0;

    int failAttempts = 1000;  ///< Offers of more moves that a level makes before it is lost.
    int continuePrice = 0;
    int ExtraContinuePrice = 0;
    int movesContinue = 0;

    bool goMap = false;
    int afterLevel = 1;
    bool openMenuPlay = false;
    int MatchLevelMax = 50;

    int AreaCount = 2;
    int AreasInsideTheBuild = 6;
    int AreaCardsInTheBuild = 8;
    int StartBundleID = 7;
    int EndBundleID = 8;

    // The versions of the area bundles.
    int Bathroom = 1;
    int luxuryroom = 1;
    int partylounge = 1;
    int privatepool = 1;
    int boutiquestore = 1;
    int garagerockandroll = 1;
    int beachspa = 1;
    int rooftop = 1;
    int weddingvenue = 1;

    int coinsReward = 10;
    MapTypes mapType = MapTypes::NoMap;
    Curve fallingCurve;  ///< The speed of a piece over the time that it has been falling.
};

}  // namespace Corvella::Scripts
