/*
 * Shows a prize either as the listed icon that matches its type or as an enlarged copy of a wheel
 * segment; both ways hide the listed icons first.
 */
#include "economy/rewards/reward_popup.h"

#include "economy/rewards/reward_wheel.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void RewardDescription::Describe(Type<RewardDescription>& type) {
    type.Field("rewardType", &RewardDescription::rewardType)
        .Field("gameObject", &RewardDescription::gameObject)
        .Field("description", &RewardDescription::description);
}

void RewardPopup::Describe(Type<RewardPopup>& type) {
    type.Extends<Popup>().Field("rewardIcons", &RewardPopup::rewardIcons).Field("iconPivot", &RewardPopup::iconPivot);
}

void RewardPopup::SetReward(RewardTypes rewardType) {
    HideIcons();
    const auto match = std::ranges::find(rewardIcons, rewardType, &RewardDescription::rewardType);
    // A type without an entry leaves all the listed icons hidden.
    if (match != rewardIcons.end()) match->gameObject->SetActive(true);
}

// The copy hangs under the pivot, so that it moves with the panel as that animates in.
void RewardPopup::SetReward(const RewardWheel& segment) {
    HideIcons();
    const Ref<Object> copy = Instantiate(segment.object(), iconPivot);
    copy->SetLocalPosition({});
    copy->SetLocalRotation(0);
    // Three times the size the segment has on the wheel, not a fixed size: a scale of 0.5 becomes
    // 1.5.
    copy->SetLocalScale(copy->LocalScale() * 3.f);
}

void RewardPopup::HideIcons() {
    for (const RewardDescription& icon : rewardIcons) icon.gameObject->SetActive(false);
}

}  // namespace Corvella::Scripts
