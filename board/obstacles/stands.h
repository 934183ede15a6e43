#pragma once

#include "board/obstacles/obstacle.h"

namespace Corvella::Scripts {

/// Has no once-a-move gate: it loses something to every blast and to every piece destroyed next to it.
class Stand : public Obstacle {
public:
    static void Describe(Type<Stand>& type);
    void DestroyItemStart(const Hit& hit) override;

    int hp;  ///< What it has left to lose.
    Ref<ParticleSystem> EffectParticleObj;

protected:
    explicit Stand(int hits) : hp(hits) {}

    virtual bool IsSpent() const { return hp <= 0; }
    virtual void Collapse(const Hit& hit) { PassHit(hit); }
    void ShowHit();
};

class BirdCage : public Stand {
public:
    BirdCage() : Stand(kHits) {}
    static void Describe(Type<BirdCage>& type);
    void DestroyObstacle(Item& itemDestroyed) override;

    std::vector<Sprite> BirdStages;

private:
    static constexpr int kHits = 3;

    bool IsSpent() const override { return hp <= 1; }
    void Collapse(const Hit& hit) override;
};

/// Sends a can to the targets for each hit, and goes with the last.
class CanStack : public Stand {
public:
    CanStack() : Stand(9) {}
    static void Describe(Type<CanStack>& type);
    void DestroyObstacle(Item& itemDestroyed) override;

    Sprite canSprite;
    std::vector<Ref<Object>> CansSprites;
};

/// Holds a bottle of each colour. A group breaks the bottle of its own colour, and any other blast the first one.
class BottlesBox : public Stand {
public:
    BottlesBox() : Stand(4) {}
    static void Describe(Type<BottlesBox>& type);
    void DestroyObstacle(Item& itemDestroyed) override;

    std::vector<Sprite> bottlesColorSprites;
    std::vector<Ref<Object>> BottlesSprites;

protected:
    int FirstBottle() const;
    /// The bottle that a group of this colour breaks, if it still stands.
    virtual int BottleFor(int color) const { return color; }
    virtual int ColorOfBottle(int bottle) const { return bottle; }

private:
    void Collapse(const Hit& hit) override;
    void BreakBottle(int bottle);
};

/// Holds bottles of its own colour only.
class BottlesBoxSingle : public BottlesBox {
public:
    void OnStart() override;

private:
    int BottleFor(int color) const override { return color == GetColor() ? FirstBottle() : -1; }
    int ColorOfBottle(int) const override { return GetColor(); }
};

}  // namespace Corvella::Scripts
