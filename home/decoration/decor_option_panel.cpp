/*
 * Opens the choice among a decoration's options, announces each preview, confirmation or
 * cancellation through events, and closes again. Input counts from the opening until the first
 * confirm or cancel, so one opening cannot end both ways. Confirming waits two seconds before the
 * choice is saved, while cancelling closes at once. Both paths end in HideDecorPanel, which
 * releases the decoration manager and sends the camera back.
 */
#include "home/decoration/decor_option_panel.h"

#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "core/utils/linq_utils.h"
#include "economy/hud/hud_controller.h"
#include "engine/base/guard.h"
#include "engine/data/type.h"
#include "engine/ui/image.h"
#include "home/areas/area_loader_manager.h"
#include "home/cameras/map_camera_auto_pan.h"
#include "home/decoration/decoration_manager.h"
#include "home/map/map_manager.h"

namespace Corvella::Scripts {

void DecorOptionPanel::Describe(Type<DecorOptionPanel>& type) {
    type.Field("OptionImages", &DecorOptionPanel::OptionImages)
        .Field("TickImages", &DecorOptionPanel::TickImages)
        .Field("LockImages", &DecorOptionPanel::LockImages)
        .Field("TutorialArrowsObjs", &DecorOptionPanel::TutorialArrowsObjs)
        .Field("FullScreeCloseButtonObj", &DecorOptionPanel::FullScreeCloseButtonObj)
        .Field("GreenButtonObj", &DecorOptionPanel::GreenButtonObj)
        .Field("CloseButtonObj", &DecorOptionPanel::CloseButtonObj)
        .Operation("DecorOptionChecked", &DecorOptionPanel::DecorOptionChecked)
        .Operation("DecorSelected", &DecorOptionPanel::DecorSelected)
        .Operation("DecorOptionPanelClosed", &DecorOptionPanel::DecorOptionPanelClosed);
}

void DecorOptionPanel::OnCreate() {
    Instance = this;
    FullScreeCloseButtonObj->SetActive(false);
}

void DecorOptionPanel::ShowDecorPanel(Tasks::TaskID task) {
    CurrentTaskDecor = task;
    isDecorOptionPanelOpen = isChoosing = true;
    GreenButtonObj->SetActive(true);
    CloseButtonObj->SetActive(true);
    ShowOptionPictures();
    HudController::Instance->ShowOptionDecorPanel();
    PlaySound(Sound::SlidePopup, 0.6f);
    // An undecorated task has saved option 0, which becomes 1 here. The call needs isChoosing set
    // and the pictures already shown, or it returns early. It also comes before the tutorial
    // starts, which would otherwise take this check for the player's first choice and drop the
    // arrows over the options.
    DecorOptionChecked(std::max(DecorationManager::SavedOption(MapManager::Instance->CurrentlyShowingAreaID, task), 1));
    StartTutorialIfDue();
    FullScreeCloseButtonObj->SetActive(true);
}

void DecorOptionPanel::ShowOptionPictures() {
    const std::vector<Sprite>* pictures = AreaLoaderManager::Instance->GetOptionIconsForDecor(CurrentTaskDecor);
    for (int i = 0; i < kOptions; ++i) {
        if (pictures) OptionImages[i]->sprite = LinqUtils::ElementAtOrDefault(*pictures, i);
        // The first option is never locked. With a list of two pictures the third option has no
        // sprite, so its image is hidden and its lock shown. Without a list nothing is locked and
        // the images keep their sprites.
        const bool isLocked = i > 0 && pictures && !OptionImages[i]->sprite;
        OptionImages[i]->object().SetActive(!isLocked);
        LockImages[i]->SetActive(isLocked);
    }
}

void DecorOptionPanel::StartTutorialIfDue() {
    HideArrows();
    if (Record().isDecorPanelTutorialShown() != 0) return;
    // The loop leaves out the last arrow, which appears once an option has been checked. The close
    // button is held back until then too.
    for (int i = 0; i < kOptions; ++i) TutorialArrowsObjs[i]->SetActive(true);
    isDecorPanelTutorialActive = true;
    CloseButtonObj->SetActive(false);
    Record().SetIsDecorPanelTutorialShown(1);
}

void DecorOptionPanel::HideArrows() {
    isDecorPanelTutorialActive = false;
    for (const Ref<Object>& arrow : TutorialArrowsObjs) arrow->SetActive(false);
}

void DecorOptionPanel::DecorOptionChecked(int option) {
    // Options run from 1 to kOptions. A locked option is refused here because ShowOptionPictures
    // made its image inactive.
    if (!isChoosing || !OptionImages.at(option - 1)->object().IsActiveSelf()) return;
    PlaySound(Sound::ButtonClick);
    CurrentOptionID = option;
    OnDecorChangeRequestToEveryOne(CurrentTaskDecor, option);
    for (int i = 0; i < kOptions; ++i) TickImages[i]->SetActive(i + 1 == option);
    if (isDecorPanelTutorialActive) {
        HideArrows();
        TutorialArrowsObjs.back()->SetActive(true);
        CloseButtonObj->SetActive(true);
    }
}

void DecorOptionPanel::DecorSelected() {
    if (!std::exchange(isChoosing, false)) return;
    HideArrows();
    PlaySound(Sound::ButtonClick);
    OnDecorCONFIRMEDRequestToEveryOne(CurrentTaskDecor);
    HudController::Instance->HideOptionDecorPanel();
    // The task and the option are read when the delay ends, not now, so the panel must not be
    // opened for another task in between. DecorOptionChecked cannot change the option meanwhile,
    // as isChoosing is already false.
    CallAfter(2, [this] {
        Guard([this] { DecorationManager::Instance->DecorationCompleted(CurrentTaskDecor, CurrentOptionID); });
        HideDecorPanel();
    });
}

void DecorOptionPanel::DecorOptionPanelClosed() {
    if (!std::exchange(isChoosing, false)) return;
    HideArrows();
    PlaySound(Sound::ButtonClick);
    OnDecorCANCELRequestToEveryOne(CurrentTaskDecor);
    HideDecorPanel();
}

void DecorOptionPanel::HideDecorPanel() {
    DecorationManager::Instance->EndDecoration();
    FullScreeCloseButtonObj->SetActive(false);
    HudController::Instance->HideOptionDecorPanel();
    HudController::Instance->ShowAllHudElements();
    MapCameraAutoPan::Instance->ResetCameraPosToCenter();
    // The flag stays true for a moment after closing, so its readers still count the panel as open
    // during that time.
    CallAfter(0.2f, [this] { isDecorOptionPanelOpen = false; });
}

}  // namespace Corvella::Scripts
