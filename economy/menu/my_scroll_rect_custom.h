#pragma once

#include "core/prelude.h"
#include "engine/ui/scroll_view.h"

namespace Corvella::Scripts {

/// A vertical scroll view that leaves sideways drags alone.
class MyScrollRectCustom : public ScrollView {
public:
    bool AcceptsDrag(Vec2 movement) const override {
        return scrollable && std::abs(movement.x) <= std::abs(movement.y);
    }
};

}  // namespace Corvella::Scripts
