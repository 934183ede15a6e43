#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Makes the HUD's panels deeper on very tall screens.
class HudPanelController : public Component {
public:
    static void Describe(Type<HudPanelController>& type);

    void OnCreate() override;

    std::vector<Ref<Object>> TopPanelsObj;
    Ref<Object> BottomPanelObj;
    std::vector<Ref<Object>> InternalTopDependendedObj;
};

}  // namespace Corvella::Scripts
