/*
 * Moves one copy of a reward from where it spawns to the HUD, in stages that run as one routine.
 * StartTransition dresses the copy and starts Travel, which waits in the gift box if the reward
 * came from one, then grows, then flies along a bent path. The copies of a reward share its
 * details and differ in sequence number, which sets their pace. On landing the first copy has the
 * reward paid and the last one ends the show, both through RewardManager.
 */
#include "economy/rewards/reward_item_controller.h"

#include "core/sound/sound_base.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "economy/rewards/reward_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

namespace {

using enum CURRENCY_TYPE;

/// Where the middle of a flight lies from its start, in canvas units.
Vec2 BendOf(CURRENCY_TYPE currency) {
    switch (currency) {
        case HEARTS: return {-200, 200};
        case COINS: return {100, -100};
        case STARS: return {-100, -100};
        case TASK_STARS: return {-300, -400};
        // With no bend the middle is the start itself, so the copy backs off a little, is at the
        // start again after a third of the time, and then goes to the target.
        case MATCH_LAST_COIN: return {0, 0};
        default: return {200, 200};
    }
}

/// The point at `t` of a parabola that passes `middle` a third of the way along.
Vec2 Arc(Vec2 start, Vec2 middle, Vec2 end, float t) {
    // The bulge term vanishes at both ends and equals `middle` minus the straight line at a third.
    // From (0, 0) to (300, 0) by (100, -100), the bulge is (0, -100) / (2/9) = (0, -450), so
    // halfway the copy is at (150, -112.5).
    constexpr float kMiddle = 1.f / 3;
    const Vec2 bulge = (middle - Lerp(start, end, kMiddle)) / (kMiddle * (1 - kMiddle));
    return Lerp(start, end, t) + bulge * t * (1 - t);
}

}  // namespace

void RewardItemController::Describe(Type<RewardItemController>& type) {
    type.Field("Icon", &RewardItemController::Icon).Field("ValueText", &RewardItemController::ValueText);
}

void RewardItemController::StartTransition(PromisedReward reward, int sequenceId) {
    MyRewardItemDetails = std::move(reward);
    mySequenceID = sequenceId;
    const CURRENCY_TYPE currency = MyRewardItemDetails->Curreny;
    // The list needs a sprite for each currency in enum order, as `at` throws past its end.
    Icon->sprite = RewardManager::Instance->CurrenyIconSpriteList.at(static_cast<std::size_t>(currency));
    ValueText->SetText(fmt::format("x{}", MyRewardItemDetails->Value));
    // The first copy alone carries the amount, which stands for the whole reward.
    ValueText->object().SetActive(sequenceId == 0 && currency != TASK_STARS && currency != MATCH_LAST_COIN);
    StartRoutine(Travel());
}

// Each copy is a little slower than the one before, which strings them out along the path.
float RewardItemController::StageTime() const {
    // With a travel time of 2, copy 0 takes (2 + 0.08) / 2 = 1.04 seconds for a stage and copy 9
    // takes 1.4.
    const float basis = MyRewardItemDetails->IsBooster() ? 1 : IsTaskStar() ? 2 : MyRewardItemDetails->TravelTime;
    return (basis + 0.08f * static_cast<float>(mySequenceID + 1)) / 2;
}

Routine RewardItemController::Travel() {
    object().SetLocalScale(0);
    if (MyRewardItemDetails->RewardType == REWARD_TYPE::GIFTBOX) co_await WaitInGiftBox();
    co_await Grow();
    Fly();
}

Routine RewardItemController::WaitInGiftBox() {
    object().SetLocalScale(1);
    const Vec2 slot = ToLocal(MyRewardItemDetails->MiddleTargetPos);
    co_await Finished(Animate().LocalMove(slot, StageTime()).With(Ease::Linear));
    RewardGiftBoxManager::Instance->IntermediateStageItemReached(MyRewardItemDetails);
    // The copy stays in its slot until the box is tapped.
    co_await While([this] { return RewardGiftBoxManager::Instance->Holds(MyRewardItemDetails); });
}

Routine RewardItemController::Grow() {
    constexpr float kGrown = 1.1f;
    if (IsTaskStar()) {
        object().SetLocalScale(kGrown);
        co_await NextFrame();
    } else {
        Animate().Scale(kGrown, StageTime()).With(Ease::OutBounce);
        // Waiting a little longer than the bounce lets it end before Fly starts a scaling of its
        // own.
        co_await Seconds(StageTime() + 0.1f);
    }
}

void RewardItemController::Fly() {
    Animate(*ValueText).Fade(0, 0.5f);
    if (mySequenceID == 0 || IsTaskStar()) PlaySound(Sound::RewardFlySound, 0.6f);

    const Vec2 start = object().LocalPosition();
    const Vec2 middle = start + BendOf(MyRewardItemDetails->Curreny);
    // Used when the reward has no HUD icon to follow; it is fixed in canvas space as the flight
    // starts.
    const Vec2 given = ToLocal(MyRewardItemDetails->TargetPos);
    // The HUD may slide while the copy is in the air, so its icon is looked up at every step.
    const Ref<Object> icon = RewardManager::TargetOf(*MyRewardItemDetails);
    const auto place = [=, this](float t) {
        object().SetLocalPosition(Arc(start, middle, icon ? ToLocal(icon->Position()) : given, t));
    };
    Animate().Scale(IsTaskStar() ? 0.6f : 0.9f, StageTime());
    Animate().Value(0, 1, StageTime(), place).With(Ease::Linear).Then([this] { Arrive(); });
}

void RewardItemController::Arrive() {
    object().Destroy();
    if (mySequenceID == 0) RewardManager::Instance->FirstItemReachedTarget(MyRewardItemDetails);
    // Copies count from 0, so of ten the last is number 9; a lone copy is both first and last, and
    // is paid before this.
    if (mySequenceID + 1 == MyRewardItemDetails->ItemGenerationCount) {
        RewardManager::Instance->LastItemReachedTarget(*MyRewardItemDetails);
    }
}

}  // namespace Corvella::Scripts
