/*
 * Blasts the cells around a bomb. A lone bomb destroys them and calls back within one call. In a
 * pair it leads: a partner of another kind is left to the field, while two bombs are swapped for
 * an effect, whose animator sets off the larger blast by its reaction 1.
 */
#include "board/bonuses/bomb.h"

#include "board/field.h"
#include "core/sound/sound_base.h"
#include "engine/motion/animation.h"
#include "engine/motion/animator.h"

namespace Corvella::Scripts {

void Bomb::AnimateBonus(bool byTouch, Callback callback) {
    PlaySound(Sound::BombExplosion);
    if (byTouch) Field::Instance->ScreenShockWaveEffect(ShockWaveSettings::BOMB, object().Position());
    Field::Instance->DestroyAround(*this);
    callback();
}

void Bomb::DoubleBonusStartAnimation(BonusItem& secondBonus, Callback callback, float time) {
    if (secondBonus.type == BonusItemTypes::Bomb) {
        StartRoutine(AnimateBombBomb(&secondBonus, std::move(callback), time));
    } else {
        Field::Instance->DestroyBombRocket(*this, secondBonus, std::move(callback), time);
    }
}

Routine Bomb::AnimateBombBomb(Ref<BonusItem> partner, Callback callback, float time) {
    constexpr int kReach = 2;
    co_await Seconds(time);
    PlaySound(Sound::WaveBombFlash);
    Field& field = *Field::Instance;
    // Both bombs go back to the pool here, yet pos is read below. That holds because nothing
    // suspends in between; a co_await after this line could resume with the bomb already placed
    // elsewhere.
    const Ref<Object> effect = ReplacePairByEffect(*this, *partner, "DoubleBonusPrefabs/BombBomb");
    Animate(*effect->Find("Bomb")).Shake({0.1f, 0.1f}, 0.8f, 30).Looping(Loop::PingPong);
    // The pieces may fall out of the square before the blast, and others may wobble for other reasons meanwhile.
    std::vector<Ref<Task>> wobbles;
    for (Item* item : field.GetItemsAround(pos, kReach)) {
        if (item->explodable) wobbles.push_back(item->Shiver(20, 1));
    }

    field.ScreenShockWaveEffect(ShockWaveSettings::SPIN_DOUBLE, field.GetWorldPosition(pos));
    // By then this object may be in use as another bomb.
    effect->Get<Animator>()->Reaction(1).Subscribe(
        &field, [center = pos, wobbles, callback] { ActivateDoubleBonus(center, wobbles, callback); });
}

// Static, so that it cannot touch the pooled bomb: the cell, the wobbles and the callback all come
// as copies made when the effect began.
void Bomb::ActivateDoubleBonus(Vec2i center, const std::vector<Ref<Task>>& wobbles, const Callback& callback) {
    for (const Ref<Task>& wobble : wobbles) Stop(wobble);
    Field& field = *Field::Instance;
    field.DestroyBombBomb(center, callback);
    field.ScreenShockWaveEffect(ShockWaveSettings::DOUBLE_BOMB, field.GetWorldPosition(center));
}

}  // namespace Corvella::Scripts
