#pragma once

#include "board/obstacles/obstacle.h"

namespace Corvella::Scripts {

/// Takes one hit a move and looks the worse for each. A cage takes a hit for it.
class StagedObstacle : public Obstacle {
public:
    static void Describe(Type<StagedObstacle>& type);
    void DestroyItemStart(const Hit& hit) override;

    int hp;  ///< The hits left.

protected:
    explicit StagedObstacle(int hits) : hp(hits) {}

    /// After a hit that was not the last.
    virtual void Damage() = 0;
    /// The last hit.
    virtual void Break(const Hit& hit) { PassHit(hit); }
    /// A hit that a cage takes.
    virtual void BreakCage(const Hit& hit) { Break(hit); }
};

class IceBreak : public StagedObstacle {
public:
    IceBreak() : StagedObstacle(kHits) {}
    static void Describe(Type<IceBreak>& type);
    void DestroyItemStart(const Hit& hit) override;

    std::vector<Sprite> IceStages;

private:
    static constexpr int kHits = 4;

    void Damage() override;
    void Break(const Hit& hit) override;
};

class Honey : public StagedObstacle {
public:
    Honey() : StagedObstacle(2) {}
    static void Describe(Type<Honey>& type);
    void DestroyItemStart(const Hit& hit) override;

    std::vector<Sprite> HoneyStages;

private:
    void Damage() override;
    void Break(const Hit& hit) override;
};

class Cake : public StagedObstacle {
public:
    Cake() : StagedObstacle(3) {}
    static void Describe(Type<Cake>& type);

    std::vector<Sprite> CakeStages;  ///< The most damaged first.

private:
    void Damage() override;
    void Break(const Hit& hit) override;
};

/// Unwraps into a rocket or a bomb.
class ParcelBox : public StagedObstacle {
public:
    ParcelBox() : StagedObstacle(kHits) {}
    static void Describe(Type<ParcelBox>& type);
    void DestroyItemStart(const Hit& hit) override;
    void ChangeToBooster();

    std::vector<Sprite> BoxStages;

private:
    static constexpr int kHits = 3;

    void Damage() override;
    void Break(const Hit&) override { ChangeToBooster(); }
    void BreakCage(const Hit& hit) override { PassHit(hit); }
};

/// Opens in the colour that hit it, and from then on only that colour picks it.
class Flower : public StagedObstacle {
public:
    Flower() : StagedObstacle(2) {}
    void OnStart() override;
    void DestroyObstacle(Item& itemDestroyed) override;

    int HitColor = 0;

private:
    void Damage() override;
};

}  // namespace Corvella::Scripts
