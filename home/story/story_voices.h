#pragma once

#include <string_view>

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Plays a story row's voice line in its speaker's voice. A line that stories may not use is silent.
void PlayStoryVoice(std::string_view speaker, std::string_view line);

}  // namespace Corvella::Scripts
