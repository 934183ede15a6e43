#pragma once

#include "board/obstacles/obstacle.h"

namespace Corvella::Scripts {

/// An ordinary obstacle that plays its "fish" clip at each hit.
class Box : public Obstacle {
public:
    void DestroyItemStart(const Hit& hit) override;
};

/// Is collected on the bottom row. While it is caged, a group next to it breaks the cage.
class CollectAtGridBottom : public Obstacle {
public:
    void OnStart() override;
    void DestroyItemStart(const Hit& hit) override { PassHit(hit); }
    void Uncover() override;
    void CheckForAlreadyAtBottom();
};

/// Only a group of its own colour, or a bonus, clears it. While it is caged, any group breaks the cage.
class ColoredItemMatchDestory : public Obstacle {
public:
    void OnStart() override;
    void DestroyItemStart(const Hit& hit) override;
};

/// Only bonuses and boosters clear it. While it is caged, any group breaks the cage.
class ItemBoosterOnlyDestoryCommon : public Obstacle {
public:
    void OnStart() override;
    void DestroyItemStart(const Hit& hit) override;
};

}  // namespace Corvella::Scripts
