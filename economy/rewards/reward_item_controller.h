#pragma once

#include "economy/rewards/reward_item_data_model.h"

namespace Corvella::Scripts {

/// One flying copy of a reward. It flies within its canvas, so a moving camera does not throw it off.
class RewardItemController : public Component {
public:
    static void Describe(Type<RewardItemController>& type);

    /// Starts from where the object stands.
    void StartTransition(PromisedReward reward, int sequenceId);

    Ref<Image> Icon;
    Ref<Text> ValueText;

private:
    Routine Travel();
    Routine WaitInGiftBox();
    Routine Grow();
    void Fly();
    void Arrive();

    bool IsTaskStar() const { return MyRewardItemDetails->Curreny == CURRENCY_TYPE::TASK_STARS; }
    float StageTime() const;
    Vec2 ToLocal(Vec2 world) const { return object().ParentToWorld().Inverse()(world); }

    PromisedReward MyRewardItemDetails;
    int mySequenceID = -1;
};

}  // namespace Corvella::Scripts
