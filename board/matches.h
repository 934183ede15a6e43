#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

class Item;

/// A group of touching pieces of one colour.
struct Matches {
    std::vector<Ref<Item>> items;
};

/// The bonus that groups of a range of sizes leave.
struct BonusMatch {
    static void Describe(Type<BonusMatch>& type);

    int minMatches = 0;
    int maxMatches = 0;
    int bonusNum = 0;  ///< 0 for none.
    Ref<Object> prefab;
};

/// The asset "Settings/BonusMatchesSettings".
struct BonusMatchesSettings {
    static void Describe(Type<BonusMatchesSettings>& type);

    int BonusNumOf(int groupSize) const;
    /// Throws when there is no such row.
    const BonusMatch& Row(int bonusNum) const;

    std::vector<BonusMatch> BonusMatches;
};

}  // namespace Corvella::Scripts
