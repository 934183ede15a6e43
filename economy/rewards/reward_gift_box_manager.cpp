/*
 * Presents reward boxes one at a time. Boxes wait in a queue whose front is the one on screen;
 * Open plays its animation, gives the rewards their flight path and passes them to RewardManager.
 * When a reward of that box reaches its intermediate stop, touch is enabled, and the next press
 * runs Accept, which removes the box and opens the next or closes the popup.
 */
#include "economy/rewards/reward_gift_box_manager.h"

#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "economy/rewards/reward_manager.h"
#include "engine/data/type.h"
#include "engine/draw/particle_system.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "home/map/map_manager.h"

namespace Corvella::Scripts {

void RewardGiftBoxManager::Describe(Type<RewardGiftBoxManager>& type) {
    type.Field("GiftBoxArtRootObj", &RewardGiftBoxManager::GiftBoxArtRootObj)
        .Field("SubTitleText", &RewardGiftBoxManager::SubTitleText)
        .Field("GiftBoxObj", &RewardGiftBoxManager::GiftBoxObj)
        .Field("GameobjectGenerationRoot", &RewardGiftBoxManager::GameobjectGenerationRoot)
        .Field("TransformGameobjectTemplate", &RewardGiftBoxManager::TransformGameobjectTemplate)
        .Field("GiftTargetItemTransformRootObj", &RewardGiftBoxManager::GiftTargetItemTransformRootObj)
        .Field("TouchToContinueObj", &RewardGiftBoxManager::TouchToContinueObj)
        .Field("RewardParticleEffectObj", &RewardGiftBoxManager::RewardParticleEffectObj);
}

void RewardGiftBoxManager::OnCreate() {
    Instance = this;
    GiftBoxArtRootObj->SetActive(false);
}

void RewardGiftBoxManager::OnUpdate() {
    // Any press on the screen counts, not just one on the box.
    if (isGiftBoxTouchToAccept && Input::PointerWentDown()) Accept();
}

void RewardGiftBoxManager::ShowGiftBoxReward(GIFTBOX_TYPE Boxtype_, RewardList RewardItemList_, std::string SubTitle_) {
    ShowPromisedGiftBox(Boxtype_, RewardManager::Instance->Promise(RewardItemList_), std::move(SubTitle_));
}

void RewardGiftBoxManager::ShowPromisedGiftBox(GIFTBOX_TYPE type, std::vector<PromisedReward> rewards,
                                               std::string subTitle) {
    // Touch is enabled by the arrival of a reward, so a box without any could never be dismissed
    // and would block the queue.
    if (rewards.empty()) return;
    for (const PromisedReward& reward : rewards) {
        reward->ItemGenerationCount = 1;
        reward->RewardType = REWARD_TYPE::GIFTBOX;
        reward->GenerationGapDelay = 0;
    }
    boxes_.push_back({type, std::move(rewards), std::move(subTitle)});
    // A size of 1 means nothing else was showing. Otherwise the box waits until Accept reaches it.
    if (boxes_.size() == 1) StartRoutine(Open(boxes_.front()));
}

// The box is taken by value, so the routine keeps its own copy across the waits.
Routine RewardGiftBoxManager::Open(Box box) {
    SetTouchToAccept(false);
    PopupManager::Instance->OutSidePopupOpened(*this);
    SubTitleText->SetText(box.subTitle);
    PlaySound(Sound::AreaCompleted);
    // One slot per reward is needed before the loop below looks them up by index.
    MakeSlots(static_cast<int>(box.GiftBoxRewardList.size()));
    // An out-of-range box type throws here instead of showing the wrong art.
    const Ref<Object> art = GiftBoxObj.at(static_cast<std::size_t>(box.CurrentBoxType));
    for (const Ref<Object>& each : GiftBoxObj) each->SetActive(each == art);
    GiftBoxArtRootObj->SetActive(true);

    co_await Seconds(0.8f);
    RewardParticleEffectObj->Play();

    co_await Seconds(0.5f);
    for (int slot = 0; const PromisedReward& reward : box.GiftBoxRewardList) {
        // Source and stop are worked out after the waits, so they match where the art and slots
        // stand when the rewards fly.
        reward->isSpecificSource = true;
        reward->SourcePos = art->LocalToWorld()({0, kOpeningHeight});
        reward->MiddleTargetPos = GiftTargetItemTransformRootObj->Child(slot++)->Position();
    }
    RewardManager::Instance->WaitBetweenTwoRewardItems = 0.4f;
    RewardManager::Instance->ShowPromised(box.GiftBoxRewardList);
}

void RewardGiftBoxManager::MakeSlots(int count) {
    // Old slots go first, because Open counts children from 0 and leftovers would take the new
    // slots' places.
    for (const Ref<Object>& slot : GiftTargetItemTransformRootObj->Children()) slot->DestroyNow();
    for (int i = 0; i < count; ++i) Instantiate(*TransformGameobjectTemplate, GiftTargetItemTransformRootObj);
}

bool RewardGiftBoxManager::Holds(const PromisedReward& reward) const {
    return !boxes_.empty() && std::ranges::count(boxes_.front().GiftBoxRewardList, reward) > 0;
}

void RewardGiftBoxManager::IntermediateStageItemReached(const PromisedReward& reward) {
    Log::Info("Gift Box received the IntermediateStageItemReached");
    // The first arrival is enough; the others need not have landed. Rewards of a box already
    // accepted are ignored, as it is no longer at the front.
    if (Holds(reward)) SetTouchToAccept(true);
}

void RewardGiftBoxManager::SetTouchToAccept(bool accept) {
    isGiftBoxTouchToAccept = accept;
    TouchToContinueObj->SetActive(accept);
}

// Listeners are told while the accepted box is still at the front of the queue. Touch is turned
// off before the next box opens, so one press cannot accept two.
void RewardGiftBoxManager::Accept() {
    OnRewardGiftBoxTouched();
    SetTouchToAccept(false);
    GiftBoxArtRootObj->SetActive(false);
    boxes_.pop_front();
    if (!boxes_.empty()) {
        StartRoutine(Open(boxes_.front()));
        return;
    }

    // Reached only once the queue is empty, so the popup counts as open through a whole series of
    // boxes.
    PopupManager::Instance->OutSidePopupClosed(*this, 3);
    // The exchange clears the flag while reading it, so the area sequence resumes once and not
    // after later, unrelated boxes. Without a map manager, the test stops before touching it.
    if (MapManager::Instance && std::exchange(MapManager::Instance->isAreaCompleteReward, false)) {
        MapManager::Instance->AreaCompleteSequenceResume(3);
    }
}

}  // namespace Corvella::Scripts
