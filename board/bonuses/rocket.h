#pragma once

#include "board/bonuses/bonus_item.h"

namespace Corvella::Scripts {

/// Clears its row or, turned upright, its column.
class Rocket : public BonusItem {
public:
    void OnEnable() override;
    /// Upright, its nose is at the top whichever way it was turned.
    void Rotate(float degrees) override { BonusItem::Rotate(std::abs(degrees)); }

    bool IsHorrizontal() const { return object().LocalRotation() == 0; }
    void SetHorizontal(bool horizontal) { Rotate(horizontal ? 0 : -90); }
    void SetRocketIdleAnimSpriteVisiblity(bool show);

private:
    void AnimateBonus(bool byTouch, Callback callback) override;
    void DoubleBonusStartAnimation(BonusItem& secondBonus, Callback callback, float time) override;
    Routine AnimateRocketRocket(Ref<BonusItem> partner, Callback callback, float time);
};

}  // namespace Corvella::Scripts
