/*
 * Describes what a store product contains and the component that delivers it. ShopGoods is looked
 * up by card number or by offer, and GlobalManager hands the result to the player; its video
 * methods pay directly or raise an event carrying the placement that earned the reward.
 */
#pragma once

#include <array>

#include "core/prelude.h"

namespace Corvella::Scripts {

class Popup;
// Declared without their values, which is enough here because a scoped enum has int as its
// underlying type.
enum class BoostType;
enum class OFFER_PACKS;

enum class RewardedVideoPlacement { NONE, LIVES, MAP_FREE_REWARD, RESULTSCREEN, BUYMOVE };

/// What one product of the store holds.
struct ShopGoods {
    // The zero defaults let a table row stop early: {100} means a hundred coins and nothing else.
    int coins = 0;
    int hearts = 0;
    std::array<int, 7> boosters{};  ///< By `BoostType`.

    /// Nothing for a card that does not exist.
    static ShopGoods OfCard(int cardId);
    static ShopGoods OfOffer(OFFER_PACKS offer);
};

/// Lives as long as the game: remembers the last scene, routes video rewards and delivers purchases.
class GlobalManager : public Component {
public:
    enum class MATCHSTATUS { START, WIN, LOSE, RETRY, OUTOFMOVES, DIFFICULTY_REDUCED };
    using RewardedWatchViewRewardEvent = Event<RewardedVideoPlacement>;

    static inline Ref<GlobalManager> Instance;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string GetlastSceneLoaded() const;
    bool isMatch3ContentMaxReached() const;
    bool isPlayerLocatedInPayingCountry() const { return false; }
    std::string GetBoostTitleString(BoostType type) const;
    std::string GetBoostDescriptionString(BoostType type) const;

    void MapFreeWatchVideoRedeemReward();
    void ResultScreenWatchVideoRedeemReward();
    void BuyMovesWatchVideoRedeemReward();
    void BuyLivesWatchVideoRedeemReward();

    void DeliverPurchasedShopItems(int CardID_);
    void DeliverOfferPackItems(OFFER_PACKS Offer_);

    // The session flags are plain members, so they begin false with each new GlobalManager.
    bool isRateUsGraceVoicerPlayedOnceInSession = false;
    bool isShopGraceVoicerPlayedOnceInSession = false;
    bool isDailyBonusGraceVoicerPlayedOnceInSession = false;
    bool isShareGraceVoicerPlayedOnceInSession = false;
    RewardedVideoPlacement RewardedVideoLocationCurrent = RewardedVideoPlacement::NONE;
    RewardedWatchViewRewardEvent OnRewardedWatchViewRewardEvent;
    // Cleared by the matching delivery before the popup is hidden.
    Ref<Popup> ShopPopupRef;
    Ref<Popup> OfferPopupRef;
    int ShowOfferPopupUpCounter = 0;
    bool isComingSoonMailedOnce = false;
};

}  // namespace Corvella::Scripts
