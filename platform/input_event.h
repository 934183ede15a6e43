#pragma once

#include <string>
#include <variant>

namespace platform {

// clang-format off
enum class Key { None, Back, Enter, Backspace, Space, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };
// clang-format on

/// The mouse (finger 0) or a finger, in pixels of the game's screen from the top left.
struct PointerEvent {
    enum class Action { Press, Move, Release };
    Action action = Action::Move;
    float x = 0, y = 0;
    int finger = 0;
};

/// The wheel, as the number of pixels by which two fingers would spread.
struct PinchEvent {
    float pixels = 0;
};

struct KeyEvent {
    Key key = Key::None;
};

struct TextEvent {
    std::string text;
};

struct FocusEvent {
    bool focused = true;
};

struct PauseEvent {
    bool paused = false;
};

struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, PinchEvent, KeyEvent, TextEvent, FocusEvent, PauseEvent, QuitEvent>;

}  // namespace platform
