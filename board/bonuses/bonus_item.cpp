/*
 * Decides how a bonus fires and restores it for reuse from the pool. Taps and hits both end in
 * ActivateBonus, which marks the bonus as fired and then either starts its own animation or, for a
 * tap beside another idle bonus, pairs the two. The activated flag keeps a bonus from firing
 * twice, and OnEnable clears it for the next use.
 */
#include "board/bonuses/bonus_item.h"

#include "board/field.h"
#include "board/pieces/overlap_item.h"
#include "core/utils/linq_utils.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

struct PairTiming {
    float windUp;
    float inputLock;
};

// Two bombs wind up for 0.5 seconds with a lock of 2, two rockets for 0.3 with the same lock.
// Mixed pairs and two pinwheels get 0.3 and 3.
PairTiming TimingOf(BonusItemTypes leader, BonusItemTypes partner) {
    if (leader != partner || leader == BonusItemTypes::Pinwheel) return {0.3f, 3};
    return {leader == BonusItemTypes::Bomb ? 0.5f : 0.3f, 2};
}

}  // namespace

void BonusItem::Describe(Type<BonusItem>& type) {
    type.Extends<Item>()
        .Field("type", &BonusItem::type)
        .Field("BoosterNearbyParticleEffect", &BonusItem::BoosterNearbyParticleEffect);
}

void BonusItem::OnCreate() {
    Item::OnCreate();
    bonus = this;
    for (const Ref<Object>& child : object().Children()) {
        childPlacements_.emplace_back(child->LocalPosition(), child->LocalScale());
    }
}

void BonusItem::OnEnable() {
    doubleBonus = activated = false;
    BoosterNearbyParticleEffect->SetActive(false);
    // Animations move and scale the children, so each gets back the placement noted in OnCreate.
    // They are matched by index, so their order must not change.
    for (int i = 0; const auto& [position, scale] : childPlacements_) {
        Object& child = *object().Child(i++);
        StopTweens(child);
        child.SetLocalPosition(position);
        child.SetLocalScale(scale);
    }
    Item::OnEnable();
}

// A hit fires the bonus alone, whatever stands beside it.
void BonusItem::DestroyItemStart(const Hit&) { ActivateBonus(false); }

void BonusItem::ActivateBonus(bool byTouch, Callback callback) {
    if (!callback) callback = [] {};
    if (!IsIdleBonus(this)) return callback();
    // Must come before any blast: one that reaches this bonus again then finds it fired and
    // returns at once.
    MarkFired();
    ++LevelManager::Instance->moveCounter;
    if (const Ref<BonusItem> partner = byTouch ? ChoosePartner() : nullptr) {
        CheckDoubleBonus(*partner, std::move(callback));
    } else {
        AnimateBonus(byTouch, std::move(callback));
    }
}

void BonusItem::MarkFired() {
    activated = true;
    BoosterNearbyParticleEffect->SetActive(false);
    Hover();
}

Ref<BonusItem> BonusItem::ChoosePartner() const {
    auto neighbours = LinqUtils::ToVector(Field::Instance->GetItemsCross(*this));
    std::erase_if(neighbours, std::not_fn(IsIdleBonus));
    if (neighbours.empty()) return nullptr;
    // SecondBonusItem is preferred while it is idle; otherwise chance picks among the idle
    // neighbours. Without such a neighbour there is no pair, even if SecondBonusItem is set.
    const Ref<Item> chosen = LevelManager::Instance->SecondBonusItem;
    return (IsIdleBonus(chosen) ? chosen : LinqUtils::NextRandom(neighbours))->bonus;
}

void BonusItem::CheckDoubleBonus(BonusItem& partner, Callback callback) {
    partner.MarkFired();
    doubleBonus = partner.doubleBonus = true;
    // The larger type value leads, and on a tie the bonus that was tapped. Each kind therefore
    // needs pair animations just for partners of its own or a smaller value.
    BonusItem& leader = partner.type > type ? partner : *this;
    BonusItem& follower = partner.type > type ? *this : partner;
    const PairTiming timing = TimingOf(leader.type, follower.type);

    LevelManager& level = *LevelManager::Instance;
    // Runs on the level manager, because both pieces may go back to the pool before the lock ends.
    level.StartRoutine(level.UnrestrictBoosterInput(timing.inputLock));
    leader.DoubleBonusStartAnimation(follower, std::move(callback), timing.windUp);
}

void BonusItem::LeaveForPair() {
    if (const Ref<OverlapItem> overlay = overlapItem()) overlay->DestroyObstacle(*this);
    PutBackIntoPool();
}

bool BonusItem::isAnyBoosterNearyby() const {
    return std::ranges::any_of(Field::Instance->GetItemsCross(*this), IsIdleBonus);
}

void BonusItem::CheckAnyBoosterNearyby() {
    BoosterNearbyParticleEffect->SetActive(!activated && isAnyBoosterNearyby());
}

bool IsIdleBonus(const Item* item) { return item && item->bonus && !item->bonus->activated && item->IsInUse(); }

Ref<Object> ReplacePairByEffect(BonusItem& leader, BonusItem& partner, const std::string& path) {
    const Ref<Object> effect = Instantiate(*Resources::Template(path));
    effect->SetPosition(leader.object().Position());
    Field::Instance->Animate(*effect).Move(Field::Instance->GetWorldPosition(leader.pos), 0.15f);
    leader.LeaveForPair();
    partner.LeaveForPair();
    return effect;
}

}  // namespace Corvella::Scripts
