/*
 * Declares the pinwheel as a bonus that also handles trigger contacts, which the sweep of a
 * pinwheel pair uses to hit the pieces its circle reaches.
 */
#pragma once

#include "board/bonuses/bonus_item.h"
#include "engine/physics/collider.h"

namespace Corvella::Scripts {

class Lightning;

/// Strikes every plain piece of its colour with lightning. Two of them sweep the whole board.
class Pinwheel : public BonusItem, public TriggerHandler {
public:
    static void Describe(Type<Pinwheel>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void CreateLightning(Vec2 from, Vec2 to);
    void ExplosionEffect(Vec2 position);

    float rotateSpeed = 2;  ///< Degrees in a sixtieth of a second.
    Ref<Lightning> bolt;
    // SweepBoard recolours the first six and needs at least that many.
    std::vector<Ref<ColorComponent>> colorComponents;  ///< Of the vanes.
    Ref<Object> WaveParticleEffectOBj, SpinParticleEffectObj, NormalActivatedParticleEffectObj;

private:
    void AnimateBonus(bool byTouch, Callback callback) override;
    void DoubleBonusStartAnimation(BonusItem& secondBonus, Callback callback, float time) override;
    Routine AnimateDouble(Ref<BonusItem> partner, Callback callback, float time);
    Routine ActivationEffect(Callback callback, Ref<BonusItem> partner);
    void Rise();
    Routine StrikeOwnColor(Ref<BonusItem> partner);
    void Electrify(Item& target);
    void Convert(Item& target, const BonusItem& partner);
    Routine SweepBoard(Ref<BonusItem> partner);
    Routine GrowCircle();

    Ref<Object> childTransform;
    // The configured rotateSpeed, noted once in OnCreate.
    float saveRotateSpeed = 0;
    Ref<CircleCollider> CircleColliderRef;
    // created_ holds the copies of a partner until the field receives them at the finish. struck_
    // holds the shocked pieces that wait for the common blow.
    std::vector<Ref<Item>> created_, struck_;
    // Effects on the shocked pieces, returned to the pool just before the blow. There may be fewer
    // than struck_ has pieces, as they are shown only during play.
    std::vector<Ref<Object>> sparks_;
};

}  // namespace Corvella::Scripts
