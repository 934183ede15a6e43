#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

class RewardWheel;

/// Presents a prize with its picture and its name.
class RewardIcon : public Component {
public:
    static void Describe(Type<RewardIcon>& type);

    void SetWheelReward(const RewardWheel& reward);
    /// 0 is coins and 1 a life.
    void SetIconSprite(int i);

    std::vector<Sprite> sprites;
    Ref<Image> icon;
    Ref<Object> iconHolder;
    Ref<Text> text;
    Ref<Text> rewardName;
};

}  // namespace Corvella::Scripts
