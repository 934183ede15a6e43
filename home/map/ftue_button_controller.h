#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// A first-time hint that lifts one button above itself.
class FtueButtonController : public Component {
public:
    static void Describe(Type<FtueButtonController>& type);

    void ConfigureFtueButton(Object& button);
    void HideFtue();
    void ContinueButtonClicked();

    Ref<Object> TargetButtonObj;
};

}  // namespace Corvella::Scripts
