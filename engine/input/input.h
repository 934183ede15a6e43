#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/subsystem.h"
#include "engine/input/pointer_router.h"
#include "platform/input_event.h"

namespace engine {

using platform::Key;

/// What the player is typing, for as long as it is held.
struct KeyboardSession {
    std::string text;
    bool enterPressed = false;  ///< In this frame.
};

/// What the player is doing in this frame. The pointer is the mouse or the first finger.
class Input : public Subsystem<Input> {
public:
    static bool PointerWentDown() { return Get().wentDown_; }
    static bool PointerIsDown() { return Get().isDown_; }
    static Vec2 PointerPosition() { return Get().pointer_.position; }
    /// The fingers on the screen. A held mouse button is one, and the wheel is two for a moment.
    static std::vector<Pointer> Touches();
    static bool KeyWentDown(Key key) { return key != Key::None && Get().key_ == key; }

    /// The front interface object that stops the pointer at a screen point.
    static Ref<Object> Raycast(Vec2 screenPoint) { return Get().router_.Raycast(screenPoint); }
    static Ref<Object> TapTarget(Vec2 screenPoint) { return Get().router_.TapTarget(screenPoint); }

    /// Typing goes to the session until it is dropped.
    static std::shared_ptr<KeyboardSession> OpenKeyboard(std::string text);

    void Queue(const platform::InputEvent& event) { queue_.push_back(event); }
    /// Takes the queued events up to and including one press, release or key, so that the game sees each of those.
    void BeginFrame();
    /// Lets go of everything, without clicks.
    void Reset();

private:
    /// Each returns whether the frame has room for further events.
    bool Take(const platform::PointerEvent& event);
    bool Take(const platform::PinchEvent& event);
    bool Take(const platform::KeyEvent& event);
    bool Take(const platform::TextEvent& event);
    void Route();

    std::deque<platform::InputEvent> queue_;
    PointerRouter router_;
    Pointer pointer_;
    bool isDown_ = false, wentDown_ = false, wentUp_ = false;
    std::map<int, Pointer> otherFingers_;
    Key key_ = Key::None;
    std::weak_ptr<KeyboardSession> keyboard_;
    float wheelPinchLeft_ = 0;
    float wheelSpread_ = 0;
};

}  // namespace engine
