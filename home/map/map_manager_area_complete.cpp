/*
 * Plays the finale of a finished area: the room before and after, the gift, the rating request and
 * the area page. AreaCompletePhase says where to begin, and only the preview runs on into the
 * phase after it; the others end the routine, and a new call to AreaCompleteSequenceResume starts
 * the next. Map input is restricted from the preview on and released with the area page. The gift
 * itself was normally promised earlier, when the last task was completed.
 */
#include "core/game_manager.h"
#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/hud/hud_controller.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "economy/rewards/reward_manager.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/area_page_manager.h"
#include "home/areas/my_area_controller.h"
#include "home/cameras/camera_zoom_controller.h"
#include "home/decoration/decoration_manager.h"
#include "home/decoration/decoration_particles_controller.h"
#include "home/map/map_manager.h"

namespace Corvella::Scripts {
namespace {

// The story's PREVIEW step passes a bare 1, so these values cannot be renumbered here alone.
enum Phase { kPreview = 1, kGift, kRatingRequest, kAreaPage };

}  // namespace

void MapManager::AreaCompleteSequenceResume(int phase) {
    AreaCompletePhase = phase;
    StartRoutine(AreaCompleteSequenceStart());
}

Routine MapManager::AreaCompleteSequenceStart() {
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("AREACOMPLETE_SEQUENCE:{}", AreaCompletePhase));
    if (AreaCompletePhase == kPreview) {
        isMapInputRestricted = true;
        co_await Seconds(0.5f);
        co_await ShowAreaAsItWas();
        co_await ShowAreaAsItIs();
        AreaCompletePhase = kGift;
    }
    // Not an else of the preview branch, as the preview sets kGift and must fall through to here
    // in the same run.
    if (AreaCompletePhase == kGift) {
        ShowAreaGift();
    } else if (AreaCompletePhase == kRatingRequest) {
        isRateUsShowingAfterAreaComplete = true;
        SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::RATEUSVOICE);
        PopupManager::Instance->RateUs->Show();
    } else if (AreaCompletePhase == kAreaPage) {
        AreaPageManager::Instance->ShowAreaPage(Record().CurrentAreaID(), true);
        isMapInputRestricted = false;
    }
}

// The waits follow the length the sweep reports. The old debris goes one second after the white
// fade begins, and another second passes before the new look is shown.
Routine MapManager::ShowAreaAsItWas() {
    ShownArea()->SetNewDebrisFromAreaVisiblity(false);
    const float sweepSeconds = ShownArea()->ShowPreviewToCleanDebris();
    CameraZoomController::Instance->ShowPreviewCameraEffect(true);
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::HEREISTHEPREVIEW);
    co_await Seconds(sweepSeconds);

    PlaySound(Sound::OnPreviewShow);
    HudController::Instance->ShowWhiteScreenFadeIn();
    co_await Seconds(1);
    ShownArea()->SetOldDebrisFromAreaVisiblity(false);
    co_await Seconds(1);
}

// Grace speaks one second in, and the full length of the animation is waited for after that: with
// a length of 4, the clapping comes after 5 seconds.
Routine MapManager::ShowAreaAsItIs() {
    PlaySound(Sound::AreaCompleted);
    CameraZoomController::Instance->ShowPreviewCameraEffect(false);
    DecorationParticlesController::Instance->SetStarFogFallingParticle(true);
    const float appearSeconds = ShownArea()->ShowNewAreaSeqAnimation();
    ShownArea()->SetNewDebrisFromAreaVisiblity(true);
    co_await Seconds(1);
    SoundBase::Instance->PlayPreviewGraceVoiceOver();
    co_await Seconds(appearSeconds);

    PlaySound(Sound::Clapping);
    // Low-end devices skip both the shine and the three seconds it is given.
    if (!GameManager::Instance->isTargetDeviceLowEnd()) {
        DecorationManager::Instance->ShowShineOnAllPropsForPreview();
        co_await Seconds(3);
    }
    CameraZoomController::Instance->SetCameraBackToOriginalSize();
    DecorationParticlesController::Instance->SetStarFogFallingParticle(false);
}

// A gift that is still held is not promised again, so MoveToNextArea and ShowAreaGift can both
// call this for one area.
void MapManager::OweAreaGift() {
    if (!areaGift.empty()) return;
    areaGift = RewardManager::Instance->Promise({{CURRENCY_TYPE::COINS, 75}, {CURRENCY_TYPE::B_HAMMER, 2}});
}

void MapManager::ShowAreaGift() {
    OweAreaGift();  // The developer's preview button comes here without a last task.
    isAreaCompleteReward = true;
    // The exchange leaves areaGift empty; otherwise OweAreaGift would take the next area's gift
    // for already promised.
    RewardGiftBoxManager::Instance->ShowPromisedGiftBox(GIFTBOX_TYPE::BOX_STAGE1, std::exchange(areaGift, {}),
                                                        Translate("taskscompletion"));
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::HURRAY);
}

}  // namespace Corvella::Scripts
