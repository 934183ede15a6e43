#include "economy/wheel/reward_icon.h"

namespace Corvella::Scripts {

void RewardIcon::Describe(Type<RewardIcon>& type) {
    type.Field("sprites", &RewardIcon::sprites)
        .Field("icon", &RewardIcon::icon)
        .Field("iconHolder", &RewardIcon::iconHolder)
        .Field("text", &RewardIcon::text)
        .Field("rewardName", &RewardIcon::rewardName)
        .Operation("SetIconSprite", &RewardIcon::SetIconSprite);
}

void RewardIcon::SetWheelReward(const RewardWheel& reward) {
    for (const Ref<Object>& old : iconHolder->Children()) old->Destroy();
    const Ref<Object> copy = Instantiate(reward.object(), iconHolder);
    copy->SetLocalPosition({});
    copy->SetLocalRotation(0);
    copy->SetLocalScale(2);
    icon = copy->GetInChildren<Image>();
    text->SetText(Translate(reward.type == BoostType::None ? "yougotcoins" : "yougottheboost"));
    rewardName->SetText(reward.GetDescription());
}

void RewardIcon::SetIconSprite(int i) {
    static constexpr std::pair<const char*, const char*> kTexts[] = {{"yougotcoins", "coins"}, {"yougotlife", "life"}};
    icon->sprite = sprites.at(i);
    if (i >= std::ssize(kTexts)) return;
    text->SetText(Translate(kTexts[i].first));
    rewardName->SetText(Translate(kTexts[i].second));
}

}  // namespace Corvella::Scripts
