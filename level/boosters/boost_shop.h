#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

struct BoostParameters;

/// Sells a booster that has run out, for coins.
class BoostShop : public Popup {
public:
    static void Describe(Type<BoostShop>& type);

    void SetBoost(const BoostParameters& row, const Image& icon);
    void BuyBoost();

    Ref<Image> iconTransform;
    Ref<Text> cost, boostCountText, boostDescription, title;
    const BoostParameters* parameters = nullptr;
};

}  // namespace Corvella::Scripts
