/*
 * Declares the bomb's two ways to fire, which BonusItem calls once it has chosen between a lone
 * blast and a pair led by this bomb.
 */
#pragma once

#include "board/bonuses/bonus_item.h"

namespace Corvella::Scripts {

/// Clears the three by three cells around it.
class Bomb : public BonusItem {
private:
    void AnimateBonus(bool byTouch, Callback callback) override;
    void DoubleBonusStartAnimation(BonusItem& secondBonus, Callback callback, float time) override;
    Routine AnimateBombBomb(Ref<BonusItem> partner, Callback callback, float time);
    static void ActivateDoubleBonus(Vec2i center, const std::vector<Ref<Task>>& wobbles, const Callback& callback);
};

}  // namespace Corvella::Scripts
