/*
 * Adapts the HUD once, at creation, to tall screens: panels get fixed heights and the items inside
 * the top ones move down.
 */
#include "economy/hud/hud_panel_controller.h"

#include "engine/data/type.h"
#include "engine/draw/screen.h"

namespace Corvella::Scripts {

namespace {

// Height divided by width: 1080 by 2400 gives about 2.22 and is adjusted, 1080 by 1920 gives about
// 1.78 and is not.
constexpr float kTallScreen = 2.12f;

void SetHeight(Object& panel, float height) { panel.SetSize({panel.Size().x, height}); }

}  // namespace

void HudPanelController::Describe(Type<HudPanelController>& type) {
    type.Field("TopPanelsObj", &HudPanelController::TopPanelsObj)
        .Field("BottomPanelObj", &HudPanelController::BottomPanelObj)
        .Field("InternalTopDependendedObj", &HudPanelController::InternalTopDependendedObj);
}

void HudPanelController::OnCreate() {
    if (Screen::Size().y / Screen::Size().x < kTallScreen) return;
    if (BottomPanelObj) SetHeight(*BottomPanelObj, 130);
    for (const Ref<Object>& panel : TopPanelsObj) SetHeight(*panel, 155);
    // This shift is relative, unlike the heights above, so a second run would lower the items by
    // another 45.
    for (const Ref<Object>& item : InternalTopDependendedObj) item->SetLocalY(item->LocalPosition().y - 45);
}

}  // namespace Corvella::Scripts
