#pragma once

#include <deque>

#include "economy/rewards/reward_item_data_model.h"

namespace Corvella::Scripts {

/// Opens a gift box: its rewards rise into slots above it, and a tap sends them on to the HUD.
class RewardGiftBoxManager : public Component {
public:
    static inline Ref<RewardGiftBoxManager> Instance;
    static void Describe(Type<RewardGiftBoxManager>& type);

    void OnCreate() override;
    void OnUpdate() override;

    /// A box that comes while another is open waits for its turn.
    void ShowGiftBoxReward(GIFTBOX_TYPE Boxtype_, RewardList RewardItemList_, std::string SubTitle_);
    /// The same for rewards that the player has been owed since earlier.
    void ShowPromisedGiftBox(GIFTBOX_TYPE type, std::vector<PromisedReward> rewards, std::string subTitle);
    void IntermediateStageItemReached(const PromisedReward& reward);
    /// Whether a reward's box has yet to be tapped.
    bool Holds(const PromisedReward& reward) const;

    Ref<Object> GiftBoxArtRootObj;
    Ref<Text> SubTitleText;
    std::vector<Ref<Object>> GiftBoxObj;  ///< By `GIFTBOX_TYPE`.
    Ref<Object> GameobjectGenerationRoot;
    Ref<Object> TransformGameobjectTemplate;
    Ref<Object> GiftTargetItemTransformRootObj;
    Ref<Object> TouchToContinueObj;
    Ref<ParticleSystem> RewardParticleEffectObj;
    Event<> OnRewardGiftBoxTouched;
    bool isGiftBoxTouchToAccept = false;

private:
    static constexpr float kOpeningHeight = 40;

    struct Box {
        GIFTBOX_TYPE CurrentBoxType;
        std::vector<PromisedReward> GiftBoxRewardList;
        std::string subTitle;
    };

    Routine Open(Box box);
    void MakeSlots(int count);
    void SetTouchToAccept(bool accept);
    void Accept();

    std::deque<Box> boxes_;  ///< The first is open.
};

}  // namespace Corvella::Scripts
