/*
 * Holds the time scales, the self-play switch and the shortcut keys for development, with the
 * defaults that the members give themselves.
 */
#pragma once

#include "core/prelude.h"
#include "platform/input_event.h"

namespace Corvella::Scripts {

/// Switches and keys for development.
struct DebugSettings {
    static void Describe(Type<DebugSettings>& type);
    static const DebugSettings& Load();

    float TimeScaleUI = 1;
    float TimeScaleItems = 1;
    bool AI = false;  ///< Levels play by themselves.
    bool enableShortcuts = true;
    // The keys start as None, so a default-constructed object binds no shortcut.
    platform::Key Win = platform::Key::None;
    platform::Key Lose = platform::Key::None;
    platform::Key Restart = platform::Key::None;
    platform::Key Back = platform::Key::None;
    platform::Key Regen = platform::Key::None;
};

}  // namespace Corvella::Scripts
