#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

/// Asks for a rating. At the end of an area, the map's sequence waits for it to close.
class RateUs : public Popup {
public:
    static void Describe(Type<RateUs>& type);

    void RateusButtonClicked();
    void CloseButtonClicked() { StopVoiceCloseButtonWithClickSound(); }
    /// The back key comes straight here, and must not leave the map waiting.
    void Hide() override;
};

}  // namespace Corvella::Scripts
