/*
 * Chooses between two button objects from a flag in GlobalManager, and on confirmation hides the
 * popup and hands the mail to ContactSupport.
 */
#include "home/areas/coming_soon.h"

#include "economy/global_manager.h"
#include "economy/social/contact_support.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void ComingSoon::Describe(Type<ComingSoon>& type) {
    type.Extends<Popup>()
        .Field("ButtonStages", &ComingSoon::ButtonStages)
        .Operation("SureButtonclicked", &ComingSoon::SureButtonclicked)
        .Operation("CloseButtonClicked", &ComingSoon::CloseButtonClicked);
}

void ComingSoon::OnEnable() {
    // Read at each enabling, so a changed flag shows the next time the popup opens.
    const bool mailed = GlobalManager::Instance->isComingSoonMailedOnce;
    ButtonStages[0]->SetActive(!mailed);
    ButtonStages[1]->SetActive(mailed);
}

void ComingSoon::SureButtonclicked() {
    Hide();
    ContactSupport::Instance->SendMailComingSoon();
}

}  // namespace Corvella::Scripts
