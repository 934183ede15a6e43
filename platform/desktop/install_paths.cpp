#include "platform/desktop/install_paths.h"

namespace platform::InstallPaths {

std::string Content() { return HOLLIVAR_SOURCE_DIR "/content"; }
std::string BakedContent() { return HOLLIVAR_BAKED_DIR "/content"; }
std::string Host() { return HOLLIVAR_BAKED_DIR "/host"; }

}  // namespace platform::InstallPaths
