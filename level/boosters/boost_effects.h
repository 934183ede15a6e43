#pragma once

namespace Corvella::Scripts {

class Item;
enum class BoostType;

/// Plays an in-level booster on the board. The shuffle needs no piece.
void ApplyBoost(BoostType type, Item* item);

}  // namespace Corvella::Scripts
