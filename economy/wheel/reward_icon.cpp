/*
 * Fills a prize panel either with an enlarged copy of a wheel segment or with a sprite chosen by
 * number. Both ways share `icon`, the image that is currently shown.
 */
#include "economy/wheel/reward_icon.h"

#include "core/settings/boost_settings.h"
#include "core/text/localization_service.h"
#include "economy/rewards/reward_wheel.h"
#include "engine/data/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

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
    // The copy's own place and turn are cleared, so it sits upright at the holder's origin, at
    // scale 2.
    const Ref<Object> copy = Instantiate(reward.object(), iconHolder);
    copy->SetLocalPosition({});
    copy->SetLocalRotation(0);
    copy->SetLocalScale(2);
    // From here on `icon` is the copy's image, so a later `SetIconSprite` paints over the copy.
    icon = copy->GetInChildren<Image>();
    text->SetText(Translate(reward.type == BoostType::None ? "yougotcoins" : "yougottheboost"));
    rewardName->SetText(reward.GetDescription());
}

void RewardIcon::SetIconSprite(int i) {
    static constexpr std::pair<const char*, const char*> kTexts[] = {{"yougotcoins", "coins"}, {"yougotlife", "life"}};
    // `at` throws for a number outside `sprites`, negative ones included, so the lookup in
    // `kTexts` never gets a negative index.
    icon->sprite = sprites.at(i);
    // Sprites from 2 up have no wording here: the picture changes and both texts stay as they
    // were.
    if (i >= std::ssize(kTexts)) return;
    text->SetText(Translate(kTexts[i].first));
    rewardName->SetText(Translate(kTexts[i].second));
}

}  // namespace Corvella::Scripts
