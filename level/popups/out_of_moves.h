#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

class GUICounter;
enum class RewardedVideoPlacement;

/// Offers more moves for coins or a video. Declining loses the level.
class OutOfMoves : public Popup {
public:
    static void Describe(Type<OutOfMoves>& type);

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void BackButton() override;
    void Hide() override { CancelContinue(); }

    void BuyContinue();
    void Continue();
    void CancelContinue();
    void WatchVideoButtonClicked();
    void WatchVideoRewardedAdsRedeem(RewardedVideoPlacement placement);
    void RedeemMovesToPlayer();
    void TapToSeeBoardClicked() { ShowBoard(true); }
    void TopToReturnOutOfMovePopup() { ShowBoard(false); }
    void ClosePopupForceFully();

    Ref<GUICounter> coinsPriceGUI;
    Ref<Text> MovesOfferedText;
    int FinalCost = 0;
    Ref<Object> OutOfMoveArtObj;
    Ref<Object> SoftMaskObj;  ///< Marks the window that opens in the fader to show the board.
    Ref<Object> TapToShowGridObj;
    Ref<Object> TapToReturnObj;
    Ref<Object> GraceCharacterObj;
    Ref<Object> WatchVideoButtonObj;
    bool isOutOfMovePopupHide = false;

private:
    void ShowBoard(bool shown);
};

}  // namespace Corvella::Scripts
