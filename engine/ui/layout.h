#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Places the active children in rows, each row centred, and the whole block in the middle of its rectangle.
class Layout : public Component {
public:
    static void Describe(Type<Layout>& type);

    /// Happens by itself before each frame is drawn.
    void Arrange();
    void OnLateUpdate() override { Arrange(); }

    int columns = 0;  ///< Children a row; 0 puts them all in one, and 1 makes a column.
    Vec2 spacing{};
    /// Sizes the object to the block plus `padding` on each side, as the content of a scroll view needs.
    bool fitContent = false;
    Vec2 padding{};
};

}  // namespace engine
