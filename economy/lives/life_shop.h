#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

enum class RewardedVideoPlacement;

/// Refills the hearts for coins, or gives one for a video.
class LifeShop : public Popup {
public:
    static void Describe(Type<LifeShop>& type);

    void BuyLife();
    void WatchVideoButtonClicked();
    void WatchVideoRewardedAdsRedeem(RewardedVideoPlacement Placement_);

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<Text> price;
    Ref<Object> WatchVideoButtonArtObj;
    std::vector<Ref<Object>> HeartObjs;  ///< As many are shown as the player has hearts.
};

}  // namespace Corvella::Scripts
