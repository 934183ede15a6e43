#pragma once

#include "core/prelude.h"
#include "engine/physics/collider.h"

namespace Corvella::Scripts {

class BonusRocketEffectData;
class Item;

/// Flies along a lane and hits each cell that it meets there once.
class RocketTrigger : public Component, public TriggerHandler {
public:
    static void Describe(Type<RocketTrigger>& type);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { CheckItem(other); }
    void OnTriggerStay(Collider& other) override { CheckItem(other); }
    void OnTriggerExit(Collider& other) override { CheckItem(other); }

    /// Without a parent it has no lane, and hits whatever it touches.
    void StartTrigger(BonusRocketEffectData* parent = nullptr);
    void Finish();
    Ref<BoxCollider> Box() const { return object().Get<BoxCollider>(); }
    bool IsItemCollided(const Item& item) const;
    bool IsValidItem(int line, int center) const { return std::abs(line - center) <= wide; }

    Vec2 dir{};
    int wide = 1;  ///< The cells on either side of the lane's centre.
    Vec2i startPos{};
    bool start = false;
    bool isVertical = false;
    Ref<BonusRocketEffectData> thisBonusParent;

private:
    void CheckItem(Collider& other);
    bool IsInLane(const Item& item) const;
    void HitInLane(Item& item);
    void PunchItems(const Item& item) const;

    std::vector<bool> items;  ///< By cell: hit already.
};

/// The rockets of one firing. The effect's animation arms, carries and disarms them.
class BonusRocketEffectData : public Component {
public:
    static void Describe(Type<BonusRocketEffectData>& type);

    void OnCreate() override { rockets = object().GetAllInChildren<RocketTrigger>(); }
    void OnDestroy() override { ReportCompletion(); }

    Vec2i Pos() const { return pos; }
    void SetPos(Vec2i cell);
    void SetVertical();
    void OnStartRow() { Arm({1, 0}); }
    void OnStartColumn() { Arm({0, 1}); }
    void StartTriggerAllRockets() { Arm({1, 1}); }
    void OnFinishedRow();
    void OnFinishedColumn() { Disarm({0, 1}); }
    void FinishTriggerAllRockets();
    void BlockColumns(int radius);
    void DoubleBomb();

    Ref<Object> blockingObject;
    std::vector<Ref<RocketTrigger>> rockets;
    std::function<void()> callBack;
    float delayToDestroy = 0;

private:
    /// Those that fly along one of the given axes.
    void Arm(Vec2 axes);
    void Disarm(Vec2 axes);
    void ReportCompletion();

    Vec2i pos{};
};

}  // namespace Corvella::Scripts
