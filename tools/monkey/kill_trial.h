#pragma once

#include "tools/monkey/monkey.h"

namespace Corvella::Scripts {

/// Lets a monkey play in a process of its own and kills that with SIGKILL at a random moment, every other time in the
/// middle of a save. Throws unless the save is then the last one that was completed, or the one that was under way.
void KillWhilePlaying(MonkeyOptions options);

}  // namespace Corvella::Scripts
