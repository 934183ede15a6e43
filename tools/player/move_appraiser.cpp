/*
 * Scores the taps open on the current board and picks the highest. The constructor reads the field
 * once into a table of what a hit on each cell is worth, and the scoring methods add up the
 * entries that a tap would reach. Groups also gain from lying near worthwhile cells. The table is
 * not refreshed, so an appraiser serves one state of the board and has to be made anew after a
 * move.
 */
#include "tools/player/move_appraiser.h"

#include <algorithm>
#include <set>

#include "board/bonuses/rocket.h"
#include "board/field.h"
#include "board/obstacles/generators.h"
#include "board/obstacles/lamps.h"
#include "board/pieces/overlap_item.h"
#include "engine/draw/sprite_renderer.h"
#include "level/level_manager.h"
#include "level/targets/target_object.h"

namespace Corvella::Scripts {
namespace {

constexpr float kObstacleWorth = 3;
constexpr float kWantedColorWorth = 1;
constexpr float kUnderToyWorth = 2;
/// What making a bonus is worth, by its number; firing one gives that up again.
constexpr float kBonusWorth[]{0, 3.5f, 5, 7};

bool IsWanted(const Sprite& sprite) {
    const Ref<TargetObject> target = LevelManager::Instance->FindTarget(sprite);
    return target && !target->IsDone();
}

// Simple pieces and bonuses return before the casts. A vault gives 3 or 0, a ring box 6 when open
// and 1.8 when not, an aquarium 3 or 0, a thrower 1.5 or 0.
float WorthOf(const Item& item) {
    if (item.simpleItem) return IsWanted(item.sr.front()->sprite) ? kWantedColorWorth : 0;
    if (item.bonus || item.destroyOnBottomRow || item.LightingStatus == LightingSeries::kLit) return 0;
    if (auto* vault = dynamic_cast<const Vault*>(&item)) return kObstacleWorth * vault->isVaultOpenAtStart;
    if (auto* box = dynamic_cast<const RingBox*>(&item)) return kObstacleWorth * (box->isOpen ? 2 : 0.6f);
    if (auto* bowl = dynamic_cast<const Aquarium*>(&item)) return kObstacleWorth * IsWanted(bowl->fishSprite);
    if (auto* thrower = dynamic_cast<const Thrower*>(&item))
        return kObstacleWorth / 2 * IsWanted(thrower->targetSprite);
    return kObstacleWorth;
}

/// The strongest other bonus that would fire with this one.
const Item* PartnerOf(const Field& field, const Item& bonus) {
    const Item* partner = nullptr;
    for (const Item* each : field.GetItemsCross(bonus)) {
        if (each && each->bonus && (!partner || each->bonus->type > partner->bonus->type)) partner = each;
    }
    return partner;
}

}  // namespace

// Cells are visited in index order, so the toy's extra goes to cells that come after it in its
// column. A plain obstacle there is worth 3 + 2 = 5, or 8 under an overlay.
MoveAppraiser::MoveAppraiser() : field_(*Field::Instance), worth_(field_.items.size()) {
    std::vector<bool> underToy(field_.size.x);
    for (int index = 0; index < std::ssize(worth_); ++index) {
        const Item* item = field_.items[index];
        const int column = field_.GetPosition(index).x;
        if (item && item->destroyOnBottomRow) {
            underToy[column] = true;
        } else if (item) {
            worth_[index] = WorthOf(*item) + kUnderToyWorth * underToy[column];
        }
        if (field_.overlapItems[index]) worth_[index] += kObstacleWorth;
    }
}

Ref<Item> MoveAppraiser::BestPiece() const {
    Ref<Item> best;
    float bestValue = 0;
    const auto consider = [&](Ref<Item> piece, float value) {
        // The first candidate is taken whatever its value, since a bonus can score below zero.
        // Ties keep the earlier one, which puts groups before bonuses.
        if (best && value <= bestValue) return;
        best = piece;
        bestValue = value;
    };
    for (const Matches& group : LevelManager::Instance->matches) {
        // A bonus is left where the group was tapped, so it is tapped nearest to the work.
        Ref<Item> handle;
        for (const Ref<Item>& piece : group.items) {
            if (piece->touchable && (!handle || Nearness(piece->pos) > Nearness(handle->pos))) handle = piece;
        }
        if (handle) consider(handle, ValueOfGroup(group.items) + Nearness(handle->pos));
    }
    for (const Ref<Item>& piece : field_.GetItems()) {
        if (piece->bonus && piece->touchable) consider(piece, ValueOfBonus(*piece));
    }
    return best;
}

// Three wanted pieces that make no bonus and touch one plain obstacle score 3 * 1.1 + 3 = 6.3. The
// stirring share favours the larger of two otherwise worthless groups.
float MoveAppraiser::ValueOfGroup(const std::vector<Ref<Item>>& group) const {
    constexpr float kStirring = 0.1f;
    float value = kBonusWorth[group.front()->bonusNum];
    std::set<const Item*> neighbours;
    for (const Ref<Item>& piece : group) {
        value += worth_[piece->index] + kStirring;
        for (const Item* next : field_.GetItemsCross(*piece)) {
            // An obstacle that touches several pieces of the group counts once.
            if (!next || !neighbours.insert(next).second) continue;
            const bool reacts =
                next->nonColoredObstacle || (next->coloredObstacle && next->GetColor() == piece->GetColor());
            if (reacts) value += worth_[next->index];
        }
    }
    return value;
}

// Firing costs a flat 3.5 / 2 = 1.75, so a lone rocket that strikes three worthless pieces scores
// 0.45 - 1.75 = -1.3.
float MoveAppraiser::ValueOfBonus(const Item& bonus) const {
    using enum BonusItemTypes;
    const Item* partner = PartnerOf(field_, bonus);
    const BonusItemTypes kind = bonus.bonus->type, other = partner ? partner->bonus->type : None;
    // The order of the tests matters. A pinwheel in a pair hits the whole board, alone just its
    // own colour. One bomb takes 3 by 3 cells, two take 5 by 5. The remaining pairs clear a cross,
    // one line wide for two rockets and three for a rocket with a bomb.
    const auto isHit = [&](Vec2i cell) {
        const int across = std::abs(cell.x - bonus.pos.x), down = std::abs(cell.y - bonus.pos.y);
        if (partner && (kind == Pinwheel || other == Pinwheel)) return true;
        if (kind == Pinwheel) return field_.GetItem(cell) && field_.GetItem(cell)->GetColor() == bonus.GetColor();
        if (kind == Bomb && other != Rocket) return std::max(across, down) <= (partner ? 2 : 1);
        if (partner) return std::min(across, down) <= (kind == other ? 0 : 1);
        return bonus.object().Get<Scripts::Rocket>()->IsHorrizontal() ? down == 0 : across == 0;
    };
    return ValueOfCells(isHit) + (kind == Pinwheel ? kBonusWorth[3] : 0) - kBonusWorth[1] / 2;
}

float MoveAppraiser::ValueOfCells(const std::function<bool(Vec2i)>& isHit) const {
    constexpr float kStirring = 0.15f;
    float value = 0;
    for (int index = 0; index < std::ssize(worth_); ++index) {
        if (field_.items[index] && isHit(field_.GetPosition(index))) value += worth_[index] + kStirring;
    }
    return value;
}

// Takes the strongest pull, not the sum. An obstacle worth 3 gives 0.5 * 3 / 3 = 0.5 from two
// steps away. Cells worth 1 or less, such as a plain wanted colour, do not pull.
float MoveAppraiser::Nearness(Vec2i cell) const {
    constexpr float kPull = 0.5f;
    float nearness = 0;
    for (int index = 0; index < std::ssize(worth_); ++index) {
        if (worth_[index] <= kWantedColorWorth) continue;
        const Vec2i way = field_.GetPosition(index) - cell;
        nearness =
            std::max(nearness, kPull * worth_[index] / static_cast<float>(1 + std::abs(way.x) + std::abs(way.y)));
    }
    return nearness;
}

}  // namespace Corvella::Scripts
