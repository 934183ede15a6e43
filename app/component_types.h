#pragma once

namespace Corvella::Scripts {

/// Lets scenes and templates name the game's components.
void RegisterGameComponents();

}  // namespace Corvella::Scripts
