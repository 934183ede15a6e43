#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Reopens the option panel of a placed decoration on a long press.
class InputManager : public Component {
public:
    void OnUpdate() override;

private:
    static constexpr float TOUCH_LOADING_START_WAIT_TIME = 0.02f;
    static constexpr float TOUCH_WAITTIME = 0.5f;

    void BeginPress();
    void HoldPress();
    void EndPress();

    double PressTime = 0;
    bool isDecorTouchedStarted = false;
    bool isLoadingShowingStarted = false;
};

/// Lets the back key close the front one of the map's pages, panels and views.
class EditViewController : public Component {
public:
    /// Whether something is going on from which the back key should not offer to leave the game.
    static bool IsMapBusy();
    /// Whether the map page shows the room, with none of the map's pages, panels or views over it.
    static bool IsRoomInView();

    void OnLateUpdate() override;
};

}  // namespace Corvella::Scripts
