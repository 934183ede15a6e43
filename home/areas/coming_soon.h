#pragma once

#include <array>

#include "core/popups/popup.h"

namespace Corvella::Scripts {

/// Says that the content has ended for now, and offers a mail to the studio once each launch.
class ComingSoon : public Popup {
public:
    static void Describe(Type<ComingSoon>& type);

    void SureButtonclicked();
    void CloseButtonClicked() { Hide(); }

    void OnEnable() override;

    std::array<Ref<Object>, 2> ButtonStages;  ///< Before and after the mail.
};

}  // namespace Corvella::Scripts
