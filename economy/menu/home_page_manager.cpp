/*
 * Prepares the home page's buttons at creation, with the close button hidden, and opens the share
 * popup on request.
 */
#include "economy/menu/home_page_manager.h"

#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void HomePageManager::Describe(Type<HomePageManager>& type) {
    type.Extends<HomeButtons>()
        .Field("CloseButtonObj", &HomePageManager::CloseButtonObj)
        .Operation("ShareButtonClicked", &HomePageManager::ShareButtonClicked);
}

void HomePageManager::OnCreate() {
    Instance = this;
    CloseButtonObj->SetActive(false);
    SetUpButtons();
}

void HomePageManager::ShareButtonClicked() {
    PlaySound(Sound::ButtonClick);
    // The click sounds in either case; a restricted menu only holds back the popup.
    if (!IsMenuRestricted()) PopupManager::Instance->ShareGame->Show();
}

}  // namespace Corvella::Scripts
