#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Gives the debris of a piece that piece's colour.
class ExplosionColors : public Component {
public:
    static constexpr int kJellyColor = -1001;

    static void Describe(Type<ExplosionColors>& type);
    void SetColor(int color);

    std::vector<Color> colors;
    Color defaultColor{0.5f, 0.5f, 0.5f};
    Color jellyColor{1, 0, 1};
};

}  // namespace Corvella::Scripts
