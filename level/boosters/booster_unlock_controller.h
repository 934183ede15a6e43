#pragma once

#include <array>

#include "core/popups/popup.h"
#include "economy/rewards/reward_item_data_model.h"

namespace Corvella::Scripts {

/// Presents the booster that this level opens, with a gift of two. However it is closed, the gift is given.
class BoosterUnlockController : public Popup {
public:
    static void Describe(Type<BoosterUnlockController>& type);

    void OnStart() override;
    void Hide() override;
    void OkButtonClicked() { Hide(); }

    std::array<Ref<Object>, 4> BoosterImages;
    Ref<Text> BonusTitleText;
    Ref<Text> BonusDescriptionText;

private:
    PromisedReward gift_;
};

}  // namespace Corvella::Scripts
