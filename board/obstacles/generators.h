#pragma once

#include "board/obstacles/move_followers.h"

namespace Corvella::Scripts {

class Square;

/// Cannot be destroyed. Each hit sends a fish to the level's target.
class Aquarium : public Obstacle {
public:
    static void Describe(Type<Aquarium>& type);
    void DestroyItemStart(const Hit&) override { DestroyObstacle(*this); }
    void DestroyObstacle(Item& itemDestroyed) override;

    Sprite fishSprite;
    Ref<Object> fishEffect;
};

/// Sends a bird to the level's target for one hit a move, and leaves when that target is complete.
class BirdHouse : public MoveFollower {
public:
    static void Describe(Type<BirdHouse>& type);
    void DestroyItemStart(const Hit& hit) override;

    Sprite birdSprite;
    Ref<Object> fishEffect;

private:
    void OnAfterMove() override;
};

/// Cannot be destroyed. While its target is open, a hit throws something at a random plain tile.
class Thrower : public Obstacle {
public:
    static void Describe(Type<Thrower>& type);
    void DestroyItemStart(const Hit&) override { DestroyObstacle(*this); }
    void DestroyObstacle(Item& itemDestroyed) override;
    virtual void MoveToTarget(Square& cell);

    Sprite targetSprite;
    Ref<Object> flyingTemplate;

protected:
    /// False when the cell is not ready for it, and it must hover there a little longer.
    virtual bool OnBubbleReachingTarget(Vec2i cell) = 0;

private:
    Routine Land(Ref<Object> flying, Vec2i cell);

    bool isDuckHitRequestReceivedAlready = false;
};

/// Its balloons take the place of the tile they land on.
class BalloonPump : public Thrower {
public:
    static void Describe(Type<BalloonPump>& type);

private:
    bool OnBubbleReachingTarget(Vec2i cell) override;
};

/// Its bubbles cover the tile they land on.
class DuckBubble : public Thrower {
public:
    static void Describe(Type<DuckBubble>& type);
    void DestroyObstacle(Item& itemDestroyed) override;
    void MoveToTarget(Square& cell) override;

private:
    bool OnBubbleReachingTarget(Vec2i cell) override;
};

/// A blast next to it covers the cells around it with foam.
class HandwashBubbles : public Obstacle {
public:
    void DestroyItemStart(const Hit& hit) override;
    void DestroyObstacle(Item& itemDestroyed) override;
};

}  // namespace Corvella::Scripts
