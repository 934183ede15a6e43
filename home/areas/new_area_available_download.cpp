/*
 * Hides the popup on confirmation and opens the area page for the player's current area.
 */
#include "home/areas/new_area_available_download.h"

#include "core/save/player_progress_data.h"
#include "engine/data/type.h"
#include "home/areas/area_page_manager.h"

namespace Corvella::Scripts {

void NewAreaAvailableDownload::Describe(Type<NewAreaAvailableDownload>& type) {
    type.Extends<Popup>()
        .Operation("SureButtonclicked", &NewAreaAvailableDownload::SureButtonclicked)
        .Operation("CloseButtonClicked", &NewAreaAvailableDownload::CloseButtonClicked);
}

void NewAreaAvailableDownload::SureButtonclicked() {
    Hide();
    // The area is read at the click and not when the popup opened, so the page matches the latest
    // progress.
    AreaPageManager::Instance->ShowAreaPage(Record().CurrentAreaID(), false);
}

}  // namespace Corvella::Scripts
