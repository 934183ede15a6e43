#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

/// Shows the backdrop of the level being played in the image beside it: one picture for every twenty levels.
class BackgroundsForStaticMap : public Component {
public:
    static void Describe(Type<BackgroundsForStaticMap>& type);

    void OnEnable() override;

    std::vector<Sprite> pictures;
};

}  // namespace Corvella::Scripts
