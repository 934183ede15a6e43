#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"

namespace Corvella::Scripts {

class Field;
class Item;

/// Judges the moves on the board as it stands, one move deep, by what each would do for the targets.
class MoveAppraiser {
public:
    MoveAppraiser();

    /// The piece to tap; empty when there is no move.
    Ref<Item> BestPiece() const;

private:
    float ValueOfGroup(const std::vector<Ref<Item>>& group) const;
    float ValueOfBonus(const Item& bonus) const;
    float ValueOfCells(const std::function<bool(Vec2i)>& isHit) const;
    /// Draws play towards what is wanted when nothing can be reached yet.
    float Nearness(Vec2i cell) const;

    const Field& field_;
    std::vector<float> worth_;  ///< Of a hit on each cell.
};

}  // namespace Corvella::Scripts
