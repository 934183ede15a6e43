#pragma once

#include "core/save/player_data.h"
#include "engine/base/random.h"

namespace Corvella::Scripts {

/// The record of a player somewhere in the game, more often than not just before something special happens. Needs a
/// running engine.
PlayerData InventSave(engine::RandomStream& chance);

}  // namespace Corvella::Scripts
