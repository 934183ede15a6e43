/*
 * Turns queued platform events into the state of one frame and passes the main pointer on to the
 * router. BeginFrame clears what lasts a single frame, lets the Take overloads consume events
 * until one says the frame is full, and then routes the result. Other fingers are tracked only for
 * Touches and for cancelling a press, and typed text goes to a session that its opener keeps
 * alive.
 */
#include "engine/input/input.h"

#include "engine/base/time.h"
#include "engine/draw/screen.h"

namespace engine {

std::vector<Pointer> Input::Touches() {
    const Input& input = Get();
    if (input.wheelPinchLeft_ > 0) {
        // The two made-up fingers sit half a screen width apart around the pointer and share the
        // spread. With 40 pixels of wheel they move by -20 and +20, so their distance grows by 40.
        const Vec2 apart{Screen::Size().x / 4, 0}, spread{input.wheelSpread_ / 2, 0};
        return {{input.pointer_.position - apart, -spread}, {input.pointer_.position + apart, spread}};
    }
    std::vector<Pointer> touches;
    if (input.isDown_) touches.push_back(input.pointer_);
    for (const auto& [finger, touch] : input.otherFingers_) touches.push_back(touch);
    return touches;
}

std::shared_ptr<KeyboardSession> Input::OpenKeyboard(std::string text) {
    auto session = std::make_shared<KeyboardSession>(std::move(text));
    Get().keyboard_ = session;
    return session;
}

void Input::BeginFrame() {
    wentDown_ = wentUp_ = false;
    key_ = Key::None;
    pointer_.delta = {};
    for (auto& [finger, touch] : otherFingers_) touch.delta = {};
    wheelSpread_ = 0;
    wheelPinchLeft_ -= Time::UnscaledDelta();
    if (const auto typing = keyboard_.lock()) typing->enterPressed = false;

    const auto take = [this](const auto& event) {
        if constexpr (requires { Take(event); }) return Take(event);
        return true;
    };
    // The event that fills the frame is popped as well, since the loop's step runs before its
    // test. From a queued move, press and release, this frame takes the move and the press, and
    // the next takes the release, so a quick tap still shows as down and then up.
    for (bool room = true; room && !queue_.empty(); queue_.pop_front()) room = std::visit(take, queue_.front());
    Route();
}

void Input::Route() {
    if (wentDown_) {
        router_.Press(pointer_);
    } else if (pointer_.delta != Vec2{}) {
        // Movement is routed before a release in the same frame, so a drag gets its last stretch
        // before it ends.
        router_.Move(pointer_);
    }
    if (wentUp_) router_.Release(pointer_);
    // A second finger ends the press or drag of the first, so a pinch does not also click.
    if (!otherFingers_.empty()) router_.Cancel(pointer_);
}

void Input::Reset() {
    isDown_ = wentDown_ = wentUp_ = false;
    key_ = Key::None;
    otherFingers_.clear();
    router_.Cancel(pointer_);
}

bool Input::Take(const platform::PointerEvent& event) {
    using enum platform::PointerEvent::Action;
    Pointer& pointer = event.finger == 0 ? pointer_ : otherFingers_[event.finger];
    const Vec2 position = Screen::Flip({event.x, event.y});
    pointer.delta += position - pointer.position;
    pointer.position = position;
    if (event.action == Move) return true;
    // A press starts the pointer afresh, so the jump from where the last finger lifted does not
    // count as movement.
    if (event.action == Press) pointer = {position, {}, position};

    if (event.finger == 0) {
        wentDown_ = event.action == Press;
        // This must read isDown_ before the next line overwrites it. A release that follows Reset
        // finds it false and is ignored.
        wentUp_ = event.action == Release && isDown_;
        isDown_ = wentDown_;
    } else if (event.action == Release) {
        otherFingers_.erase(event.finger);
    }
    return false;
}

bool Input::Take(const platform::PinchEvent& event) {
    constexpr float kHeldFor = 0.9f;
    if (router_.Wheel(pointer_, event.pixels)) return true;
    wheelSpread_ += event.pixels;
    wheelPinchLeft_ = kHeldFor;
    return true;
}

bool Input::Take(const platform::KeyEvent& event) {
    key_ = event.key;
    const auto typing = keyboard_.lock();
    if (!typing) return false;
    typing->enterPressed = key_ == Key::Enter;
    if (key_ == Key::Backspace && !typing->text.empty()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. For a two-byte character the loop
        // drops the second byte and the last pop_back the first, so one Backspace removes the
        // whole character.
        const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
        while (typing->text.size() > 1 && continuesCharacter(typing->text.back())) typing->text.pop_back();
        typing->text.pop_back();
    }
    return false;
}

bool Input::Take(const platform::TextEvent& event) {
    if (const auto typing = keyboard_.lock()) typing->text += event.text;
    return true;
}

}  // namespace engine
