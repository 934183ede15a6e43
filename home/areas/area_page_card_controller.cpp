/*
 * Fills one card from MyArea and the player's progress. ConfigureCards works out how far the area
 * lies from the current one, and that signed distance decides the marks, the buttons and the
 * highlight. It runs on every enable and again after a download, so each step has to bear
 * repeating. Clicks are passed on to AreaPageManager with the card's area.
 */
#include "home/areas/area_page_card_controller.h"

#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/areas/area_card_images.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/area_page_manager.h"
#include "home/areas/asset_bundle_controller.h"
#include "home/areas/game_assets_url.h"

namespace Corvella::Scripts {

void AreaPageCardController::Describe(Type<AreaPageCardController>& type) {
    using Self = AreaPageCardController;
    type.Field("RoomImageObj", &Self::RoomImageObj)
        .Field("LockImageObj", &Self::LockImageObj)
        .Field("CompletedTextObj", &Self::CompletedTextObj)
        .Field("ViewButtonObj", &Self::ViewButtonObj)
        .Field("InProgressOb", &Self::InProgressOb)
        .Field("DownloadButtonObj", &Self::DownloadButtonObj)
        .Field("ComingSoonObj", &Self::ComingSoonObj)
        .Field("AreaTitleText", &Self::AreaTitleText)
        .Field("AreaDescriptionText", &Self::AreaDescriptionText)
        .Field("AreaLockedImageObj", &Self::AreaLockedImageObj)
        .Field("ArrowArtObj", &Self::ArrowArtObj)
        .Operation("DownloadButtonClicked", &Self::DownloadButtonClicked)
        .Operation("ViewButtonClicked", &Self::ViewButtonClicked);
}

void AreaPageCardController::ConfigureCards() {
    // A card can be enabled before its area has been assigned; it then waits for the next call.
    if (MyArea == AREAS::NONE) return;
    ShowPicture();
    AreaTitleText->SetText(AreaPageManager::GetAreaTitleText(Number()));
    AreaDescriptionText->SetText(AreaPageManager::GetAreaDescriptionText(Number()));

    // With area 7 current, area 5 gives -2 and is completed, 7 gives 0 and is in progress, and 8
    // gives 1 and is locked.
    const int ahead = Number() - static_cast<int>(Record().CurrentAreaID());
    ShowState(ahead);
    ShowButtons(ahead);
}

void AreaPageCardController::ComingSoonConfigureCard() {
    // With no area set, a later enable returns early from ConfigureCards and does not bring the
    // hidden parts back.
    MyArea = AREAS::NONE;
    for (Object* part : std::initializer_list<Object*>{
             CompletedTextObj, ViewButtonObj, InProgressOb, LockImageObj, ArrowArtObj, DownloadButtonObj,
             AreaLockedImageObj, &AreaTitleText->object(), &AreaDescriptionText->object(), &RoomImageObj->object()}) {
        part->SetActive(false);
    }
    ComingSoonObj->SetActive(true);
}

void AreaPageCardController::ShowPicture() {
    constexpr float kDownloadedScale = 1.33f;
    // A picture is set up once. While there is none, each call looks again, so a card saved in the
    // meantime appears the next time this one is configured.
    if (RoomImageObj->sprite) return;

    const bool builtIn = Number() <= GameSettings::Load().AreaCardsInTheBuild;
    // Card 1 sits at index 0. The list must hold at least AreaCardsInTheBuild pictures, or at()
    // throws.
    RoomImageObj->sprite = builtIn ? AreaPageManager::Instance->AreaCardImages.at(Number() - 1)
                                   : AreaCardImagesController::TrytoGetAreaCardLocalSave(Number());
    if (!RoomImageObj->sprite) return;

    Object& picture = RoomImageObj->object();
    picture.SetActive(true);
    RoomImageObj->SetNativeSize();
    if (!builtIn) picture.SetLocalScale(kDownloadedScale);
    if (MyArea == AREAS::OFFICE_DESK || MyArea == AREAS::CAFE) picture.SetLocalRotation(90);
}

void AreaPageCardController::ShowState(int ahead) {
    CompletedTextObj->SetActive(ahead < 0);
    InProgressOb->SetActive(ahead == 0);
    LockImageObj->SetActive(ahead > 0);
    ArrowArtObj->SetActive(ahead >= 0 && MyArea != AREAS::LIVING_ROOM);
    // Highlight reads whether the arrow is active, so it has to follow the line that sets it.
    Highlight(ahead == 0);
}

void AreaPageCardController::ShowButtons(int ahead) {
    constexpr int kFurthestOffer = 2;
    // With area 6 current, area 8 may still be offered for download, but area 9 may not.
    const bool offered =
        ahead <= kFurthestOffer && AssetBundleController::Instance->isAreaApplicableToShowDownloadButton(Number());
    const bool onDevice =
        Number() <= GameSettings::Load().AreasInsideTheBuild || AreaLoaderManager::isAssetBundleOfAreaAvailable(MyArea);
    DownloadButtonObj->SetActive(offered && !GameAssetsUrl::IsRegionBlocked());
    // The current area can be viewed unless its download is on offer, a completed one only if it
    // is on the device, and a locked one not at all.
    ViewButtonObj->SetActive(ahead == 0 ? !offered : ahead < 0 && onDevice);
}

void AreaPageCardController::Highlight(bool on) {
    // Stopping and resetting come before the early return, so a repeated call does not stack
    // tweens, and a card that is no longer current does not keep a raised arrow or a half-crossed
    // band.
    StopTweens(*ArrowArtObj);
    StopTweens(RoomImageObj->object());
    ArrowArtObj->SetLocalY(0);
    RoomImageObj->shine = 0;
    if (!on) return;

    // The first area has no arrow even while it is current, so only its picture is animated.
    if (ArrowArtObj->IsActiveSelf()) {
        Animate(*ArrowArtObj).LocalMoveY(15, 0.5f).With(Ease::Linear).Looping(Loop::PingPong);
    }
    // The band crosses in the first third of each pass.
    const auto shine = [this](float place) { RoomImageObj->shine = Clamp01(place); };
    // The value runs evenly from 0 to 3 in three seconds: it reaches 1 after one second, and
    // Clamp01 holds the band there for the other two.
    Animate(*RoomImageObj).Value(0, 3, 3, shine).With(Ease::Linear).Looping(Loop::Restart);
}

void AreaPageCardController::DownloadButtonClicked() {
    Log::Info("DOWNLOAD BUTTON CLICKCED {}", NameOf(MyArea));
    AreaPageManager::Instance->DownloadButtonOnCardClicked(MyArea);
}

void AreaPageCardController::ViewButtonClicked() { AreaPageManager::Instance->ViewPageButtonClicked(MyArea); }

}  // namespace Corvella::Scripts
