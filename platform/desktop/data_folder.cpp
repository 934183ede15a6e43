/*
 * Finds the player's data folder and holds a lock on a file in it.
 */
#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/desktop/sdl.h"

namespace platform {
namespace {

// Hands its argument back so that the check can run in FolderLock's initializer, before the lock
// file is opened.
const std::string& Writable(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Creating a folder that already exists is no error, so write access needs its own test.
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::system_error(error, "Cannot write to the data folder " + folder);
    return folder;
}

}  // namespace

std::string DefaultDataFolder() {
    const auto path = sdl::Own<SDL_free>(SDL_GetPrefPath("", "Hollivar"), "find the data folder");
    // SDL's path ends in a separator, and taking the parent drops just that: "/data/game/" becomes
    // "/data/game".
    return std::filesystem::path(path.get()).parent_path();
}

FolderLock::FolderLock(const std::string& folder) : file_(Writable(folder) + "/.lock", O_WRONLY | O_CREAT) {
    // The lock belongs to the open file, so a ".lock" left on disk by an earlier run blocks
    // nobody.
    if (!file_.TryLock()) throw std::runtime_error("Another game is already using the data folder " + folder);
}

}  // namespace platform
