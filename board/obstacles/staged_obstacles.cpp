/*
 * Runs obstacles that need several hits, counting them down in hp. A hit enters at
 * DestroyItemStart, which drops repeats within a move, lets a cage take the hit, and otherwise
 * calls Damage while hits remain or Break on the last. Break normally ends in PassHit, so that
 * Item removes the piece; the parcel turns into a booster instead. The stage lists must be long
 * enough for the indexes worked out from hp.
 */
#include "board/obstacles/staged_obstacles.h"

#include "board/pieces/color_component.h"
#include "board/pieces/item_type_changer.h"
#include "core/sound/sound_base.h"
#include "engine/base/random.h"
#include "engine/data/type.h"
#include "engine/draw/sprite_renderer.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

void PlayHitVariation(int index) { SoundBase::Instance->PlayOneShot(SoundBase::Instance->HitVariations.at(index)); }

}  // namespace

void StagedObstacle::Describe(Type<StagedObstacle>& type) { type.Extends<Item>().Field("hp", &StagedObstacle::hp); }

void StagedObstacle::DestroyItemStart(const Hit& hit) {
    if (WasHitThisMove()) return;
    // hp is left alone, so the piece still needs its full count once freed. Item marks the move on
    // the way through PassHit, so nothing more lands until the next one.
    if (isOverlapItemToDestory()) return BreakCage(hit);
    MarkHitThisMove();
    // With hp 2 the first hit leaves 1 and calls Damage; the next leaves 0 and calls Break.
    --hp > 0 ? Damage() : Break(hit);
}

void IceBreak::Describe(Type<IceBreak>& type) {
    type.Extends<StagedObstacle>().Field("IceStages", &IceBreak::IceStages);
}

void IceBreak::DestroyItemStart(const Hit& hit) {
    Log::Info("DestroyItemStart");
    StagedObstacle::DestroyItemStart(hit);
}

void IceBreak::Damage() {
    PlayHitVariation(2);
    // Counts up from the undamaged picture: the first hit leaves hp 3 and shows stage 1, the third
    // leaves 1 and shows stage 3.
    ShowStage(IceStages, kHits - hp);
}

void IceBreak::Break(const Hit& hit) {
    PlaySound(Sound::Collect);
    PassHitAndLog(hit);
}

void Honey::Describe(Type<Honey>& type) { type.Extends<StagedObstacle>().Field("HoneyStages", &Honey::HoneyStages); }

void Honey::DestroyItemStart(const Hit& hit) {
    Log::Info("DestroyItemStart");
    StagedObstacle::DestroyItemStart(hit);
}

void Honey::Damage() {
    PlayHitVariation(2);
    ShowStage(HoneyStages, 1);
}

void Honey::Break(const Hit& hit) {
    PlayHitVariation(1);
    PassHitAndLog(hit);
}

void Cake::Describe(Type<Cake>& type) { type.Extends<StagedObstacle>().Field("CakeStages", &Cake::CakeStages); }

void Cake::Damage() {
    PlaySound(Sound::PotCollect);
    // Counts down, unlike the ice: from 3 hits, hp 2 shows stage 1 and hp 1 shows stage 0.
    ShowStage(CakeStages, hp - 1);
}

void Cake::Break(const Hit& hit) {
    PlaySound(Sound::Collect);
    PassHitAndLog(hit);
}

void ParcelBox::Describe(Type<ParcelBox>& type) {
    type.Extends<StagedObstacle>().Field("BoxStages", &ParcelBox::BoxStages);
}

void ParcelBox::DestroyItemStart(const Hit& hit) {
    Log::Info("DestroyItemStart");
    StagedObstacle::DestroyItemStart(hit);
}

void ParcelBox::Damage() {
    PlayHitVariation(2);
    ShowStage(BoxStages, kHits - hp);
}

void ParcelBox::ChangeToBooster() {
    PlaySound(Sound::BoosterCombineCommon);
    ShowDestroyEffect({});
    const Ref<ItemTypeChanger> changer = object().Get<ItemTypeChanger>();
    // A draw of 5 or more makes a rocket, 4 or less a bomb.
    Random::Range(1, 10) > 4 ? changer->SetRocket(true) : changer->SetBomb(true);
    // The box does not pass through Item's destruction here, so the targets are brought up to date
    // directly.
    LevelManager::Instance->UpdateTargets();
}

void Flower::OnStart() {
    constexpr int kBud = 6;
    // SpriteOf clamps its index, so with fewer than seven pictures the last one stands for the
    // bud.
    sr.at(0)->sprite = colorComponent.at(0)->SpriteOf(kBud);
    // The colour to open in if the first hit comes from something other than a colour piece.
    HitColor = PlayableColorFrom(0).value_or(0);
}

void Flower::DestroyObstacle(Item& itemDestroyed) {
    // Has to be noted before the base call, which can lead through DestroyItemStart straight to
    // Damage, where the colour is used.
    if (itemDestroyed.PieceType == PIECE_TYPE::COLOR_PIECE) HitColor = itemDestroyed.GetColor();
    Item::DestroyObstacle(itemDestroyed);
}

void Flower::Damage() {
    PlaySound(Sound::RingBoxHit);
    SetColor(HitColor);
    ReactToAnyColor(false);
    Flinch();
}

}  // namespace Corvella::Scripts
