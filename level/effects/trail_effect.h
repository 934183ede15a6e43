#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

class Item;

/// The spark that flies from the moves counter to a piece when a level is won with moves to spare.
class TrailEffect : public Component {
public:
    using Arrival = std::function<void(Item*)>;

    static void Describe(Type<TrailEffect>& type);

    /// Never arrives when its parent is hidden.
    void StartAnim(Arrival callback) { StartRoutine(Fly(std::move(callback))); }

    Ref<Item> target;
    Ref<Object> explosion;

private:
    Routine Fly(Arrival callback);
};

}  // namespace Corvella::Scripts
