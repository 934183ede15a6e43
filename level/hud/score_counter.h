#pragma once

#include "economy/counters/gui_counter.h"

namespace Corvella::Scripts {

/// Marks the counter of a level's score.
class ScoreCounter : public GUICounter {};

}  // namespace Corvella::Scripts
