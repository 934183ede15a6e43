#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/input_event.h"

namespace platform {

/// Shows a screen of fixed size, scaled and letterboxed into a window of any size.
class Window {
public:
    enum Mode { Visible, Offscreen };

    /// A visible window throws when there is no display.
    Window(const std::string& title, PixelSize screenSize, Mode mode);
    ~Window();

    Graphics& graphics();
    std::vector<InputEvent> PollEvents();
    /// Sleeps until there is an event to poll, but no longer than `seconds`.
    void WaitForEvents(double seconds);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Tells a player who may have no terminal why the game cannot go on, in a box that waits for them. Does nothing where
/// there is no display.
void ShowFailure(const std::string& title, const std::string& message);

}  // namespace platform
