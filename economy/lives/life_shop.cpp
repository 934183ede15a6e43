/*
 * Sells a full set of hearts for coins and grants one heart for a rewarded video. Buying is
 * settled at once in BuyLife, while the video takes a detour: the button starts the ad, and the
 * heart comes later through GlobalManager's reward event, which is subscribed to while the popup
 * is enabled.
 */
#include "economy/lives/life_shop.h"

#include "core/game_manager.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "economy/ads/ads_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/global_manager.h"
#include "economy/hud/hud_controller.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void LifeShop::Describe(Type<LifeShop>& type) {
    type.Extends<Popup>()
        .Field("price", &LifeShop::price)
        .Field("WatchVideoButtonArtObj", &LifeShop::WatchVideoButtonArtObj)
        .Field("HeartObjs", &LifeShop::HeartObjs)
        .Operation("BuyLife", &LifeShop::BuyLife)
        .Operation("WatchVideoButtonClicked", &LifeShop::WatchVideoButtonClicked);
}

void LifeShop::OnEnable() {
    price->SetNumber(GameSettings::Load().refillLifeCost);
    GlobalManager::Instance->OnRewardedWatchViewRewardEvent.Subscribe(this, &LifeShop::WatchVideoRewardedAdsRedeem);
}

// The button's visibility is decided once here, so WatchVideoButtonClicked asks again before it
// shows an ad.
void LifeShop::OnStart() { WatchVideoButtonArtObj->SetActive(AdsManager::CanOfferVideo()); }

// Refreshed every frame because hearts can change while the popup is open. With 3 hearts, objects
// 0 to 2 are shown and the rest hidden.
void LifeShop::OnUpdate() {
    for (int i = 0; i < std::ssize(HeartObjs); ++i) HeartObjs[i]->SetActive(i < GameManager::Instance->GetLife());
}

void LifeShop::OnDisable() {
    // The global manager may already be gone when the scene is torn down.
    if (GlobalManager::Instance) GlobalManager::Instance->OnRewardedWatchViewRewardEvent.Unsubscribe(this);
}

void LifeShop::BuyLife() {
    // The hearts may have come back by themselves while the shop was open.
    if (GameManager::Instance->GetLife() >= GameSettings::Load().CapOfLife) return Hide();
    // A failed payment leaves the popup open and the hearts untouched, so the refill must stay
    // below this line.
    if (!GameManager::Instance->Purchasing(GameSettings::Load().refillLifeCost)) return;
    PlaySound(Sound::ButtonClick);
    HudController::Instance->Hearts->RestoreDefault();
    Hide();
}

void LifeShop::WatchVideoButtonClicked() {
    if (AdsManager::CanOfferVideo()) AdsManager::Instance->ShowRewardedAd(RewardedVideoPlacement::LIVES);
}

void LifeShop::WatchVideoRewardedAdsRedeem(RewardedVideoPlacement Placement_) {
    // The event carries rewards for other placements too, and those must not give a heart.
    if (Placement_ != RewardedVideoPlacement::LIVES) return;
    HudController::Instance->Hearts->IncrementValue(1);
    VideoPopupHideDueToRewardedVideo();
}

}  // namespace Corvella::Scripts
