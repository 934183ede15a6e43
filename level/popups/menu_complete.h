#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

class GUICounter;
enum class RewardedVideoPlacement;

/// Counts up what a won level pays, and leads on to the next level or back to the map.
class MenuComplete : public Popup {
public:
    static void Describe(Type<MenuComplete>& type);

    void OnEnable() override;
    void OnDisable() override;

    void AdButtonClicked();
    void WatchVideoRewardedAdsRedeem(RewardedVideoPlacement placement);
    void NextButtonPressed();
    void ContinueButtonPressed();
    void Home() { QuitLevel(); }
    void AnimateCharacter();
    void Next() {}
    void ShowLeadboard() {}
    void LoginOnComplete() {}

    std::vector<Ref<Object>> stars;
    Ref<Animator> character;
    Ref<GUICounter> CoinsText;  ///< Counts the stars.
    Ref<GUICounter> GemsText;   ///< Counts the coins.
    Ref<Object> GemsObj;
    Ref<Object> BottomButtonRootObj;
    Ref<Object> ContinueButtonObj, NextButtonObj, AdButtonReward;
    Ref<Object> TouchToContinueObj;
    Ref<Object> GraceCharacterObj;
    Ref<Text> ResultTitleText;

private:
    Routine CountRewards();
    void ShowButtons();
    void RiseIn(Object& target, float seconds);
};

}  // namespace Corvella::Scripts
