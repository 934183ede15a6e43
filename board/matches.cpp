/*
 * Looks up the bonus that a group earns by its size, and the table row that belongs to a bonus.
 */
#include "board/matches.h"

#include "engine/data/type.h"

namespace Corvella::Scripts {

void BonusMatch::Describe(Type<BonusMatch>& type) {
    type.Field("minMatches", &BonusMatch::minMatches)
        .Field("maxMatches", &BonusMatch::maxMatches)
        .Field("bonusNum", &BonusMatch::bonusNum)
        .Field("prefab", &BonusMatch::prefab);
}

void BonusMatchesSettings::Describe(Type<BonusMatchesSettings>& type) {
    type.Field("BonusMatches", &BonusMatchesSettings::BonusMatches);
}

// Both ends of a row count, and the first fitting row wins. If a row of 5 to 6 gives 1, a group of
// 5 earns 1 and a group of 4 earns 0.
int BonusMatchesSettings::BonusNumOf(int groupSize) const {
    for (const BonusMatch& row : BonusMatches) {
        if (row.minMatches <= groupSize && groupSize <= row.maxMatches) return row.bonusNum;
    }
    return 0;
}

const BonusMatch& BonusMatchesSettings::Row(int bonusNum) const {
    const auto row = std::ranges::find(BonusMatches, bonusNum, &BonusMatch::bonusNum);
    if (row == BonusMatches.end()) throw DataError(fmt::format("no group size gives bonus {}", bonusNum));
    return *row;
}

}  // namespace Corvella::Scripts
