#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The map's button for a few free coins, good for three videos a visit.
class WatchVideoOnMapController : public Component {
public:
    static void Describe(Type<WatchVideoOnMapController>& type);

    void SetWatchVideoStatus();
    void WatchVideoButtonPressed();

    void OnCreate() override { WatchVideoButtonArtObj->SetActive(false); }
    void OnStart() override { SetWatchVideoStatus(); }

    Ref<Object> WatchVideoButtonArtObj;
    int WatchCountInThePage = 0;
};

/// Marks the notice that covers the wait for the opening interstitial.
class AdPleaseWaitOnGameStart : public Component {};

}  // namespace Corvella::Scripts
