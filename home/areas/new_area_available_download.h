#pragma once

#include "core/popups/popup.h"
#include "core/prelude.h"

namespace Corvella::Scripts {

/// Offers the area page when the current area is not on the device.
class NewAreaAvailableDownload : public Popup {
public:
    static void Describe(Type<NewAreaAvailableDownload>& type);

    void SureButtonclicked();
    void CloseButtonClicked() { Hide(); }
};

}  // namespace Corvella::Scripts
