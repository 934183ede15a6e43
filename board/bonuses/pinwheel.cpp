/*
 * Fires the pinwheel, alone or as the leader of a pair. ActivationEffect is the common path: alone
 * or with a weaker partner it runs StrikeOwnColor, and with a second pinwheel SweepBoard; then it
 * reports to the field and calls back. Lightning shocks its targets and destroys them together at
 * the end, or turns them into copies of the partner. The sweep grows a circle collider, and
 * OnTriggerEnter hits what it meets. The object is pooled, so OnEnable undoes what a run may have
 * left.
 */
#include "board/bonuses/pinwheel.h"

#include <utility>

#include "board/effects/lightning.h"
#include "board/field.h"
#include "board/pieces/color_component.h"
#include "board/pieces/overlap_item.h"
#include "board/pool/object_pooler.h"
#include "core/sound/sound_base.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

constexpr int kPartnerLayer = 99;
constexpr int kLeaderLayer = 200;

}  // namespace

void Pinwheel::Describe(Type<Pinwheel>& type) {
    type.Extends<BonusItem>()
        .Field("rotateSpeed", &Pinwheel::rotateSpeed)
        .Field("bolt", &Pinwheel::bolt)
        .Field("colorComponents", &Pinwheel::colorComponents)
        .Field("WaveParticleEffectOBj", &Pinwheel::WaveParticleEffectOBj)
        .Field("SpinParticleEffectObj", &Pinwheel::SpinParticleEffectObj)
        .Field("NormalActivatedParticleEffectObj", &Pinwheel::NormalActivatedParticleEffectObj);
}

void Pinwheel::OnCreate() {
    BonusItem::OnCreate();
    CircleColliderRef = object().Get<CircleCollider>();
    childTransform = object().Find("RotationMaster");
    // Rise overwrites rotateSpeed, so the configured value is kept here for OnEnable to restore.
    saveRotateSpeed = rotateSpeed;
}

void Pinwheel::OnEnable() {
    rotateSpeed = saveRotateSpeed;
    // A sweep cut short leaves its circle behind.
    CircleColliderRef->radius = 0;
    CircleColliderRef->SetEnabled(false);
    BonusItem::OnEnable();
}

void Pinwheel::OnUpdate() {
    constexpr float kFramesPerSecond = 60;
    // At a speed of 2, a frame of a thirtieth of a second turns it by 4 degrees. fmod keeps the
    // sign, so turning backwards gives angles between -360 and 0.
    const float turn = rotateSpeed * kFramesPerSecond * Time::Delta();
    childTransform->SetLocalRotation(std::fmod(childTransform->LocalRotation() + turn, 360.f));
}

void Pinwheel::AnimateBonus(bool, Callback callback) {
    // A pinwheel that is off its cell glides there in 0.2 seconds, well within the one second that
    // StrikeOwnColor waits before its bolts start from this position.
    Animate().Move(Field::Instance->GetWorldPosition(pos), 0.2f);
    StartRoutine(ActivationEffect(std::move(callback), nullptr));
}

void Pinwheel::DoubleBonusStartAnimation(BonusItem& secondBonus, Callback callback, float time) {
    StartRoutine(AnimateDouble(&secondBonus, std::move(callback), time));
}

Routine Pinwheel::AnimateDouble(Ref<BonusItem> partner, Callback callback, float time) {
    const Ref<Item> touched = LevelManager::Instance->TouchedBonusItem;
    // With the partner at x = 1 and the touched bonus at x = 2, they meet at 1.5. If the touched
    // bonus is the partner itself, both terms are equal and the pinwheel travels all the way to
    // it.
    const Vec2 meeting = (partner->object().Position() + (touched ? *touched : *this).object().Position()) / 2.f;
    partner->SetLayer(kPartnerLayer, "Default");
    SetLayer(kLeaderLayer, "Default");
    Animate(*partner).Move(meeting, time);
    Animate().Move(meeting, time);
    co_await Seconds(time);
    co_await ActivationEffect(callback, partner);
}

Routine Pinwheel::ActivationEffect(Callback callback, Ref<BonusItem> partner) {
    // Lives in the routine's frame, so it lasts through all the waits below and through the
    // callback.
    const Latch::Hold noTaps(LevelManager::Instance->isInputRestrictedDueToBoosterOperations);
    created_.clear();
    Rise();
    if (partner && partner->type == BonusItemTypes::Pinwheel) {
        co_await SweepBoard(partner);
        partner = nullptr;  // It has left the board.
    } else {
        // Out of sight, the partner holds its cell, so that no piece is falling when the lightning comes for it.
        if (partner) Animate(*partner).Scale(0, 1).With(Ease::InBack);
        co_await StrikeOwnColor(partner);
    }
    // created_ has entries just after a strike with a partner. A lone pinwheel and a pair of
    // pinwheels pass it empty.
    Field::Instance->PinwheelEffectFinish(created_, *this, partner);
    callback();
}

void Pinwheel::Rise() {
    rotateSpeed = -10;
    SetLayer(1, "UI");
    Animate(*childTransform).Scale(1.5f, 1);
}

// The time grows with the number of bolts. Ten take 1 second of lead, 0.5 of bolts and 1 more of
// waiting, so the blow falls after 2.5 seconds.
Routine Pinwheel::StrikeOwnColor(Ref<BonusItem> partner) {
    constexpr float kBoltInterval = 0.05f;
    NormalActivatedParticleEffectObj->SetActive(!partner);
    Field::Instance->ScreenShockWaveEffect(ShockWaveSettings::BOMB_WAVE_IN, object().Position());
    co_await Seconds(1);

    float boltTime = 0;
    // The targets are chosen once, before the first bolt, so matching pieces that turn up later
    // are spared. Those chosen may vanish or start to fall during the waits, which is why each is
    // tested again when its turn comes and once more after its bolt.
    const Field::Items targets = Field::Instance->GetItemsWhere([this](const Item& item) {
        return item.PieceType == PIECE_TYPE::COLOR_PIECE && item.GetColor() == GetColor();
    });
    for (const Ref<Item>& target : targets) {
        if (!target || !target->explodable || target->falling) continue;
        CreateLightning(object().Position(), target->object().Position());
        co_await Seconds(kBoltInterval);
        boltTime += kBoltInterval;
        if (!target) continue;
        target->latestMoveCounter = 0;
        if (const Ref<OverlapItem> overlay = target->overlapItem()) overlay->destroyWithItem = true;
        partner ? Convert(*target, *partner) : Electrify(*target);
    }
    PlaySound(Sound::PinElectricShockRemain, 0.8f);
    co_await Seconds(boltTime + 0.5f);

    // Both lists are emptied as they are taken, so the next use of this pinwheel starts clean and
    // nothing set off by the blows can alter the list being walked. With a partner both are empty,
    // since Convert fills neither.
    for (Object* spark : std::exchange(sparks_, {})) ObjectPooler::Instance->PutBack(*spark);
    for (const Ref<Item>& target : std::exchange(struck_, {})) {
        if (!target) continue;
        target->StopShiver();
        target->DestroyItemStart({.destroyAround = true});
    }
    NormalActivatedParticleEffectObj->SetActive(false);
}

void Pinwheel::Electrify(Item& target) {
    // The piece may be destroyed by something else before the common blow, so the reference is
    // tested for null there.
    struck_.push_back(target.UntilPooled());
    target.Shiver(10, 2);
    if (LevelManager::Instance->GetGameState() != GameState::Playing) return;
    sparks_.push_back(target.ShowEffect("PinWheelItemEffect"));
}

void Pinwheel::Convert(Item& target, const BonusItem& partner) {
    // The copy is made by the partner's object name, so the partner must exist until the last
    // bolt. That is why it is shrunk and not removed.
    const Ref<Item> copy = Field::Instance->CreateItem(partner.object().Name(), target.pos)->UntilPooled();
    created_.push_back(copy);
    LevelManager::Instance->destroyingBonusesList.push_back(copy);
}

void Pinwheel::CreateLightning(Vec2 from, Vec2 to) {
    Object& container = *LevelManager::Instance->ALL_GAME_PARTICLES_CONTAINER;
    // With the container inactive there is no bolt, sound or firework, but the caller still deals
    // with the target.
    if (!container.IsActive()) return;
    Instantiate(*bolt, &container)->SetLight(from, to);
    PlaySound(Sound::PinElectricLaser, 0.6f);
    ExplosionEffect(to);
}

void Pinwheel::ExplosionEffect(Vec2 position) { ObjectPooler::Instance->ShowEffect("firework", position); }

Routine Pinwheel::SweepBoard(Ref<BonusItem> partner) {
    constexpr std::array kVaneColors{2, 5, 0, 4, 3, 1};
    LevelManager& level = *LevelManager::Instance;
    Field& field = *Field::Instance;
    // Each vane gets a different colour. at() throws if the template has fewer than six vanes.
    for (std::size_t i = 0; i < kVaneColors.size(); ++i) colorComponents.at(i)->SetColor(kVaneColors[i]);
    const Latch::Hold sweeping(level.isPinWheelBoosterInProgress);
    PlaySound(Sound::PinWheelJumboBonus);
    field.ScreenShockWaveEffect(ShockWaveSettings::SPIN_DOUBLE, object().Position());
    field.ShakeAllFieldItems(false);
    SpinParticleEffectObj->SetActive(true);
    co_await Seconds(2.2f);

    // The partner leaves before the circle is switched on, so the sweep cannot meet it.
    if (partner) partner->DestroyItemFinish();
    WaveParticleEffectOBj->SetActive(true);
    const Latch::Hold noFalls(level.pinWheelOperationOver);
    Log::Info("LevelManager.Instance.pinWheelOperationOver True");
    CircleCollider& circle = *CircleColliderRef;
    circle.SetEnabled(true);
    co_await Seconds(0.8f);

    SpinParticleEffectObj->SetActive(false);
    field.ShakeAllFieldItems(true);
    field.ScreenShockWaveEffect(ShockWaveSettings::BOMB_WAVE_IN, object().Position());
    PlaySound(Sound::WaveBombFlash);
    co_await GrowCircle();

    circle.SetEnabled(false);  // Sweeping out to where it has grown.
    circle.radius = 0;
    WaveParticleEffectOBj->SetActive(false);
    Log::Info("** LevelManager.Instance.pinWheelOperationOver False");
}

// Radii 1 to 9 take 0.1 seconds each, 0.9 in all. From 10 on nothing waits, so the circle jumps to
// 20 within one frame.
Routine Pinwheel::GrowCircle() {
    constexpr float kSteppedRadius = 10, kWholeBoard = 20;
    CircleCollider& circle = *CircleColliderRef;
    while (circle.radius < kWholeBoard) {
        ++circle.radius;
        if (circle.radius < kSteppedRadius) co_await Seconds(0.1f);
    }
    co_await NextFrame();
}

void Pinwheel::OnTriggerEnter(Collider& other) {
    const Ref<Item> item = other.object().Get<Item>();
    if (!item || item->destroyOnBottomRow) return;
    const Ref<OverlapItem> overlay = item->overlapItem();
    // An overlay takes the blow in place of the piece beneath it, which stays.
    overlay ? overlay->DestroyItemStart({}) : item->DestroyItemStart({.destroyAround = true});
}

}  // namespace Corvella::Scripts
