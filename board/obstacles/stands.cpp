/*
 * Runs obstacles that lose parts to blasts and to neighbours, several times a move if need be.
 * Both routes meet in DestroyObstacle, which takes off a part. When nothing is left it calls
 * Item::DestroyObstacle, whose colour flags decide whether DestroyItemStart is entered again; this
 * time IsSpent holds, and Collapse passes the hit to Item. hp must therefore be updated before
 * that base call, or the stand would lose another part instead of collapsing.
 */
#include "board/obstacles/stands.h"

#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"

namespace Corvella::Scripts {

void Stand::Describe(Type<Stand>& type) {
    type.Extends<Item>().Field("hp", &Stand::hp).Field("EffectParticleObj", &Stand::EffectParticleObj);
}

void Stand::DestroyItemStart(const Hit& hit) {
    if (IsSpent()) return Collapse(hit);
    MarkHitThisMove();
    // A blast has no destroyed neighbour to name, so the stand passes itself.
    DestroyObstacle(*this);
}

void Stand::ShowHit() {
    Flinch();
    if (EffectParticleObj) EffectParticleObj->Play();
}

void BirdCage::Describe(Type<BirdCage>& type) { type.Extends<Stand>().Field("BirdStages", &BirdCage::BirdStages); }

void BirdCage::DestroyObstacle(Item& itemDestroyed) {
    if (--hp <= 0) return Item::DestroyObstacle(itemDestroyed);
    PlaySound(Sound::CageHit);
    // From 3 hits, hp 2 shows stage 1 and hp 1 shows stage 2. Stage 3 is left for Collapse, so the
    // list needs four pictures.
    sr.at(0)->sprite = BirdStages.at(kHits - hp);
    ShowHit();
}

// A neighbour's last hit arrives with hp 0, but a blast comes straight here at hp 1, which is why
// IsSpent is already true there.
void BirdCage::Collapse(const Hit& hit) {
    PlaySound(Sound::Collect);
    sr.at(0)->sprite = BirdStages.at(kHits);
    PassHit(hit);
}

void CanStack::Describe(Type<CanStack>& type) {
    type.Extends<Stand>().Field("canSprite", &CanStack::canSprite).Field("CansSprites", &CanStack::CansSprites);
}

void CanStack::DestroyObstacle(Item& itemDestroyed) {
    // hp doubles as the index of the can to hide: 9 becomes 8 and hides can 8. The clamp keeps a
    // further hit from indexing below 0.
    hp = std::max(hp - 1, 0);
    CansSprites.at(hp)->SetActive(false);
    ShowHit();
    PlaySound(hp > 0 ? Sound::CanHit : Sound::PanelDestory);
    // The last can is not sent from here; Item reports the piece itself when it is destroyed, if
    // it is set to do so.
    hp > 0 ? SendToTargets(canSprite) : Item::DestroyObstacle(itemDestroyed);
}

void BottlesBox::Describe(Type<BottlesBox>& type) {
    type.Extends<Stand>()
        .Field("bottlesColorSprites", &BottlesBox::bottlesColorSprites)
        .Field("BottlesSprites", &BottlesBox::BottlesSprites);
}

void BottlesBox::DestroyObstacle(Item& itemDestroyed) {
    Log::Info("itemDestroyed.Color :: {}", NameOf(itemDestroyed.PieceType));
    Log::Info("itemDestroyed.Color :: {}", itemDestroyed.GetColor());
    const bool byGroup = itemDestroyed.PieceType == PIECE_TYPE::COLOR_PIECE;
    BreakBottle(byGroup ? BottleFor(itemDestroyed.GetColor()) : FirstBottle());
    // Counted afresh, since a group whose bottle is already broken changes nothing.
    hp = static_cast<int>(std::ranges::count_if(BottlesSprites, &Object::IsActiveSelf));
    if (hp == 0) Item::DestroyObstacle(itemDestroyed);
}

int BottlesBox::FirstBottle() const {
    // Gives the list's size when no bottle stands, which BreakBottle ignores as out of range, like
    // the -1 from BottlesBoxSingle.
    return static_cast<int>(std::ranges::find_if(BottlesSprites, &Object::IsActiveSelf) - BottlesSprites.begin());
}

void BottlesBox::BreakBottle(int bottle) {
    if (bottle < 0 || bottle >= std::ssize(BottlesSprites) || !BottlesSprites[bottle]->IsActiveSelf()) return;
    PlaySound(Sound::GlassHit);
    SendToTargets(bottlesColorSprites.at(ColorOfBottle(bottle)));
    BottlesSprites[bottle]->SetActive(false);
    ShowHit();
}

void BottlesBox::Collapse(const Hit& hit) {
    PlaySound(Sound::Collect);
    PassHit(hit);
}

void BottlesBoxSingle::OnStart() {
    // Each bottle is sent to the targets as it breaks, so the box must not report a picture of its
    // own at the end.
    isCreateTargetSpriteOnItemDestory = false;
    for (const Ref<Object>& bottle : BottlesSprites) {
        bottle->Get<SpriteRenderer>()->sprite = bottlesColorSprites.at(GetColor());
    }
}

}  // namespace Corvella::Scripts
