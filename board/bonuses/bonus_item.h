#pragma once

#include "board/pieces/item.h"

namespace Corvella::Scripts {

/// A piece that fires when it is tapped or hit: alone or, when tapped beside another, as a pair.
class BonusItem : public Item {
public:
    using Callback = std::function<void()>;

    static void Describe(Type<BonusItem>& type);

    void OnCreate() override;
    void OnEnable() override;
    void DestroyItemStart(const Hit& hit) override;

    /// Calls back exactly once, when the blast is done; at once if the bonus has fired already.
    void ActivateBonus(bool byTouch, Callback callback = {});
    bool isAnyBoosterNearyby() const;
    void CheckAnyBoosterNearyby();
    /// Leaves the board as one of a pair, with the overlay on its cell.
    void LeaveForPair();

    BonusItemTypes type = BonusItemTypes::None;
    bool doubleBonus = false;
    bool activated = false;
    Ref<Object> BoosterNearbyParticleEffect;

protected:
    virtual void AnimateBonus(bool byTouch, Callback callback) = 0;
    /// The partner is never the stronger kind.
    virtual void DoubleBonusStartAnimation(BonusItem& secondBonus, Callback callback, float time) = 0;

private:
    Ref<BonusItem> ChoosePartner() const;
    void CheckDoubleBonus(BonusItem& partner, Callback callback);
    void MarkFired();

    std::vector<std::pair<Vec2, Vec2>> childPlacements_;  ///< Position and scale.
};

/// Whether this is a bonus on the board that has not fired.
bool IsIdleBonus(const Item* item);

/// Takes a pair off the board and starts its effect where they met. From there it glides to the leader's cell.
Ref<Object> ReplacePairByEffect(BonusItem& leader, BonusItem& partner, const std::string& path);

}  // namespace Corvella::Scripts
