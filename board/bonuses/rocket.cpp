/*
 * Hands a rocket's blast to a separate effect object, so that the rocket can leave the board while
 * the beams still fly. Alone, it sets the effect's cell, direction and callback, arms it and goes.
 * Two rockets are replaced by a joint effect after the wind-up. In both cases the effect calls
 * back when its flight is finished.
 */
#include "board/bonuses/rocket.h"

#include "board/bonuses/rocket_effect.h"
#include "board/field.h"
#include "core/sound/sound_base.h"
#include "engine/base/random.h"
#include "engine/data/resources.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animator.h"

namespace Corvella::Scripts {

void Rocket::OnEnable() {
    SetHorizontal(Random::Range(0, 2) == 0);
    BonusItem::OnEnable();
    SetRocketIdleAnimSpriteVisiblity(true);
}

void Rocket::SetRocketIdleAnimSpriteVisiblity(bool show) {
    constexpr int kIdle = 2;
    // With show true, just sprite 2 is active; with false, all the others are and sprite 2 is not.
    for (int i = 0; i < std::ssize(sr); ++i) sr[i]->object().SetActive(show == (i == kIdle));
}

void Rocket::AnimateBonus(bool, Callback callback) {
    PlaySound(Sound::RocketMissile, 0.8f);
    const Ref<Object> effect = Instantiate(*Resources::Template("DoubleBonusPrefabs/RocketEffect"));
    // A rocket that was still falling fires along the lane of the cell that it holds.
    effect->SetPosition(Field::Instance->GetWorldPosition(pos));
    effect->SetLocalRotation(object().LocalRotation());

    BonusRocketEffectData& flight = *effect->Get<BonusRocketEffectData>();
    flight.SetPos(pos);
    flight.callBack = std::move(callback);
    // Turning the effect leaves each trigger's own direction as it was, so they must be told that
    // the lane is a column, and before they are armed.
    if (!IsHorrizontal()) flight.SetVertical();
    flight.StartTriggerAllRockets();
    DestroyItemFinish();
}

void Rocket::DoubleBonusStartAnimation(BonusItem& secondBonus, Callback callback, float time) {
    SetRocketIdleAnimSpriteVisiblity(false);
    StartRoutine(AnimateRocketRocket(&secondBonus, std::move(callback), time));
}

Routine Rocket::AnimateRocketRocket(Ref<BonusItem> partner, Callback callback, float time) {
    PlaySound(Sound::WaveBombFlash);
    co_await Seconds(time);
    const Ref<Object> effect = ReplacePairByEffect(*this, *partner, "DoubleBonusPrefabs/RocketRocket");
    BonusRocketEffectData& flight = *effect->Get<BonusRocketEffectData>();
    // The rocket is already in the pool, but nothing has suspended since, so pos is still its
    // cell. Unlike AnimateBonus, this arms no trigger itself.
    flight.SetPos(pos);
    flight.callBack = std::move(callback);
    for (const int launch : {1, 2}) {
        effect->Get<Animator>()->Reaction(launch).Subscribe(this, [] { PlaySound(Sound::RocketMissile, 0.8f); });
    }
}

}  // namespace Corvella::Scripts
