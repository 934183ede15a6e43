#include "app/component_types.h"

#include "engine/data/type.h"

// Core

// Board

// Level

// Economy

// Home

namespace Corvella::Scripts {

void RegisterGameComponents() {
    // Core

    // Board

    // Level

    // Economy

    // Home
}

}  // namespace Corvella::Scripts
