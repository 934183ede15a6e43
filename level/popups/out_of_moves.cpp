/*
 * Runs the offer to go on after the moves have run out. A purchase or a rewarded video ends in
 * RedeemMovesToPlayer, which adds moves and returns the level to Playing, while declining ends in
 * GameOver. If the targets turn out to be complete while the popup is open, it closes itself and
 * the level goes on to its win. In this class Hide() means declining, so code that just wants the
 * popup closed has to call Popup::Hide().
 */
#include "level/popups/out_of_moves.h"

#include "core/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "economy/ads/ads_manager.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/global_manager.h"
#include "engine/base/enum_names.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/text.h"
#include "level/hud/camera_handler.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

void OutOfMoves::Describe(Type<OutOfMoves>& type) {
    type.Extends<Popup>()
        .Field("coinsPriceGUI", &OutOfMoves::coinsPriceGUI)
        .Field("MovesOfferedText", &OutOfMoves::MovesOfferedText)
        .Field("OutOfMoveArtObj", &OutOfMoves::OutOfMoveArtObj)
        .Field("SoftMaskObj", &OutOfMoves::SoftMaskObj)
        .Field("TapToShowGridObj", &OutOfMoves::TapToShowGridObj)
        .Field("TapToReturnObj", &OutOfMoves::TapToReturnObj)
        .Field("GraceCharacterObj", &OutOfMoves::GraceCharacterObj)
        .Field("WatchVideoButtonObj", &OutOfMoves::WatchVideoButtonObj)
        .Operation("BuyContinue", &OutOfMoves::BuyContinue)
        .Operation("CancelContinue", &OutOfMoves::CancelContinue)
        .Operation("WatchVideoButtonClicked", &OutOfMoves::WatchVideoButtonClicked)
        .Operation("TapToSeeBoardClicked", &OutOfMoves::TapToSeeBoardClicked)
        .Operation("TopToReturnOutOfMovePopup", &OutOfMoves::TopToReturnOutOfMovePopup);
}

void OutOfMoves::OnEnable() {
    // With the targets already complete there is no loss to announce, and OnUpdate is about to
    // close the popup.
    if (!LevelManager::Instance->AreAllTargetsCompleted()) PlaySound(Sound::OutOfMove);
    GlobalManager::Instance->OnRewardedWatchViewRewardEvent.Subscribe(this, &OutOfMoves::WatchVideoRewardedAdsRedeem);
}

void OutOfMoves::OnStart() {
    const GameSettings& settings = GameSettings::Load();
    // The count goes up with each start of the popup, whether or not the player buys. At a price
    // of 100 and an extra of 50, counts of 0, 1 and 2 give 100, 150 and 200.
    FinalCost = settings.continuePrice + LevelManager::Instance->OutOfMovePurchaseCount++ * settings.ExtraContinuePrice;
    coinsPriceGUI->SetValue(FinalCost);
    MovesOfferedText->SetText(fmt::format("+{}", settings.movesContinue));
    Animate(*GraceCharacterObj).LocalMoveX(0, 1).With(Ease::InOutBack);
    WatchVideoButtonObj->SetActive(AdsManager::CanOfferVideo());
    AnalyticsManager::RegisterLevelOutOfMoveEvent(Record().MatchLevelNum());
}

void OutOfMoves::OnUpdate() {
    // Targets can still be completed after the popup has opened. The exchange sets the flag and
    // returns its old value, so the closing runs once and not on every update.
    if (LevelManager::Instance->AreAllTargetsCompleted() && !std::exchange(isOutOfMovePopupHide, true)) {
        ClosePopupForceFully();
    }
}

void OutOfMoves::OnDisable() { GlobalManager::Instance->OnRewardedWatchViewRewardEvent.Unsubscribe(this); }

void OutOfMoves::ClosePopupForceFully() {
    Log::Info("VVVVVVVVVVVVVVV ClosePopupForceFully");
    LevelManager& level = *LevelManager::Instance;
    // Only a level still waiting on this offer is turned into a win. One that has left Prefailed,
    // for instance by going back to Playing, keeps its state.
    if (level.GetGameState() == GameState::Prefailed) level.SetGameState(GameState::PreWin);
    // The base version on purpose: the override would arrange for GameOver.
    Popup::Hide();
    object().SetActive(false);
}

void OutOfMoves::BuyContinue() {
    PlaySound(Sound::ButtonClick);
    // A purchase that fails leaves the popup open with the offer standing. The cost is the one
    // fixed and shown in OnStart.
    if (GameManager::Instance->Purchasing(FinalCost)) Continue();
}

// Charges nothing itself, so the caller must have taken the payment first.
void OutOfMoves::Continue() {
    RedeemMovesToPlayer();
    Popup::Hide();
}

void OutOfMoves::RedeemMovesToPlayer() {
    AnalyticsManager::LogBreadCrumbMessage("OUTOFMOVE_REDEEMMOVES");
    LevelManager& level = *LevelManager::Instance;
    // The moves are added before the state changes, so that play resumes with moves on the
    // counter.
    level.moves->IncrementValue(GameSettings::Load().movesContinue);
    level.moves->AnimateScalingText();
    CameraHandler::Instance->ZoomCameraOrtho(0);
    level.SetGameState(GameState::Playing);
}

void OutOfMoves::WatchVideoButtonClicked() {
    if (!AdsManager::CanOfferVideo()) return;
    AnalyticsManager::LogBreadCrumbMessage("OUTOFMOVE_WATCHVIDEOBUTTONCLICKED");
    // No moves are given here. They come through WatchVideoRewardedAdsRedeem once the reward event
    // arrives.
    AdsManager::Instance->ShowRewardedAd(RewardedVideoPlacement::BUYMOVE);
}

void OutOfMoves::WatchVideoRewardedAdsRedeem(RewardedVideoPlacement placement) {
    Log::Info("WatchVideoRewardedAdsRedeem ::{}", NameOf(placement));
    // The result popup's videos arrive through the same event and must not hand out moves.
    if (placement != RewardedVideoPlacement::BUYMOVE) return;
    AnalyticsManager::LogBreadCrumbMessage("OUTOFMOVE_WATCHVIDEOREDEEM");
    RedeemMovesToPlayer();
    HidePopup();
}

void OutOfMoves::CancelContinue() {
    // Subscribed before hiding, so that the level is lost when the popup reports itself hidden.
    // The base Hide() is called next because the override leads back into this method and would
    // recurse without end.
    OnHide.Subscribe(this, [] { LevelManager::Instance->SetGameState(GameState::GameOver); });
    Popup::Hide();
}

void OutOfMoves::BackButton() {
    CancelContinue();
    Popup::BackButton();
}

// Switches between the offer and a view of the board through a window in the fader. The popup
// stays enabled meanwhile, so its offer and its subscription remain in force. The art is shrunk to
// nothing instead of being switched off.
void OutOfMoves::ShowBoard(bool shown) {
    if (shown) {
        PopupManager::Instance->SetUnMask(SoftMaskObj->LocalRect());
    } else {
        PopupManager::Instance->HideMask();
    }
    GraceCharacterObj->SetActive(!shown);
    TapToReturnObj->SetActive(shown);
    TapToShowGridObj->SetActive(!shown);
    OutOfMoveArtObj->SetLocalScale(shown ? 0 : 1);
    PlaySound(Sound::ButtonClick);
}

}  // namespace Corvella::Scripts
