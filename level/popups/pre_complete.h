#pragma once

#include "core/popups/popup.h"
#include "economy/rewards/reward_item_data_model.h"

namespace Corvella::Scripts {

/// The banner of a won level. It sends ten coins to the win counter, then starts the win animation.
class PreComplete : public Popup {
public:
    static void Describe(Type<PreComplete>& type);

    void OnEnable() override;
    void OnStart() override;

    Ref<Object> CoinStartPos;
    Ref<Object> CharacterImageObj;

private:
    Routine SendCoins();
    Routine Finish();
};

}  // namespace Corvella::Scripts
