/*
 * Builds paths from two folders fixed at compile time, and checks that the baked ones exist.
 */
#include "platform/desktop/install_paths.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

namespace platform::InstallPaths {

// The compiler joins the two parts, so the macro must be a string literal.
std::string Content() { return HOLLIVAR_SOURCE_DIR "/content"; }
std::string BakedContent() { return HOLLIVAR_BAKED_DIR "/content"; }
std::string Host() { return HOLLIVAR_BAKED_DIR "/host"; }

void RequireBaked() {
    for (const std::string& folder : {BakedContent(), Host()}) {
        // With the error code, a folder that cannot be examined counts as missing too.
        if (std::error_code missing; !std::filesystem::is_directory(folder, missing)) {
            throw std::runtime_error(fmt::format(
                "The pictures have not been baked: {} is missing. Building any program makes them, or the target art "
                "alone: cmake --build --preset default --target art",
                folder));
        }
    }
}

}  // namespace platform::InstallPaths
