/*
 * Offers one access point to the map's overlays; Instance is set on creation, so it cannot be used
 * before that.
 */
#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The map's blueprint, loading page and long-press bar.
class MapUiController : public Component {
public:
    static inline Ref<MapUiController> Instance;
    static void Describe(Type<MapUiController>& type);

    void SetVisiblityBluePrint(bool visible);
    void BluePrintCloseButton() { SetVisiblityBluePrint(false); }
    void SetVisiblityLoadingPage(bool visible);
    void ShowDecorLoadingBar(Vec2 touchPoint);
    void HideDecorLoadingBar();

    void OnCreate() override { Instance = this; }

    Ref<Object> LoadingPageObj;
    Ref<Object> LoadingObjectRectTransform;
    // In screen units, from the touch point to the bar.
    Vec2 offset{};
};

}  // namespace Corvella::Scripts
