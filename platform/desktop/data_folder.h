#pragma once

#include <string>

#include "platform/desktop/descriptor.h"

namespace platform {

/// The player's own folder for this game.
std::string DefaultDataFolder();

/// Keeps a data folder to one game for as long as it lives. A crash releases it too.
class FolderLock {
public:
    /// Creates the folder. Throws, in words for the player, when it cannot be written or another game holds it.
    explicit FolderLock(const std::string& folder);

private:
    Descriptor file_;
};

}  // namespace platform
