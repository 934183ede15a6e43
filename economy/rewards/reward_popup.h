/*
 * Declares a popup that shows one prize, and the entries that tie a reward type to its icon.
 */
#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

class RewardWheel;

enum class RewardTypes { Life, Coins, Moves, Rocket, Bomb, Pinwheel, Hammer, Yoyo, Kettlebell, Dice };

struct RewardDescription {
    static void Describe(Type<RewardDescription>& type);

    RewardTypes rewardType = RewardTypes::Life;
    Ref<Object> gameObject;
    std::string description;
};

/// Shows one prize.
class RewardPopup : public Popup {
public:
    static void Describe(Type<RewardPopup>& type);

    void SetReward(RewardTypes rewardType);
    void SetReward(const RewardWheel& segment);

    // The first entry of a type wins. Each needs its gameObject, since HideIcons switches them all
    // off.
    std::vector<RewardDescription> rewardIcons;
    Ref<Object> iconPivot;

private:
    void HideIcons();
};

}  // namespace Corvella::Scripts
