#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Writes the level's number into the text beside it.
class LevelCounter : public Component {
public:
    void OnStart() override;
};

}  // namespace Corvella::Scripts
