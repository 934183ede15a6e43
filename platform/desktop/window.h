#pragma once

#include <memory>
#include <string>
#include <string_view>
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

/// Tells a player who may have no terminal why the game cannot go on, in a box that waits for them, with the message
/// broken into lines that fit a small screen. Does nothing where there is no display.
void ShowFailure(const std::string& title, const std::string& message);

/// Breaks a text into lines of at most `width` characters, at spaces, keeping the line breaks that it has. A word
/// longer than a line, such as a path, is broken after a '/' where it has one, and at the width where it has none.
std::string BreakIntoLines(std::string_view text, std::size_t width = 70);

}  // namespace platform
