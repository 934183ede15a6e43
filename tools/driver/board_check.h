#pragma once

#include <string>
#include <vector>

namespace Corvella::Scripts {

class Driver;

/// Runs until nothing on the board has moved for a moment, or the level is left. False when that never happens.
bool SettleBoard(Driver& game);

/// What is wrong with a board at rest, where every active piece is in the grid and stands upright on its cell, and no
/// cell that a piece could reach is empty.
std::vector<std::string> BoardFaults();

}  // namespace Corvella::Scripts
