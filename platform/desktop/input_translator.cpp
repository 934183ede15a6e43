/*
 * Drains SDL's queue into a list of InputEvents, in order of arrival. Poll hands each SDL event to
 * Translate, which picks the handler for its kind; the handlers append to events_, and Poll gives
 * the whole list away. Pointer places come out in units of the fixed screen size, whatever the
 * window's size.
 */
#include "platform/desktop/input_translator.h"

#include <algorithm>
#include <utility>

#include "platform/desktop/sdl_graphics.h"

namespace platform {
namespace {

using Action = PointerEvent::Action;

constexpr float kPinchPixelsPerNotch = 40;

Key KeyOf(SDL_Keycode code) {
    // The function keys must follow one another in both enumerations: SDLK_F3 is two past SDLK_F1,
    // so it gives the Key two past Key::F1.
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    static const std::map<SDL_Keycode, Key> keys = {
        {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_SPACE, Key::Space},
    };
    return keys.contains(code) ? keys.at(code) : Key::None;
}

}  // namespace

std::vector<InputEvent> InputTranslator::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    return std::exchange(events_, {});
}

void InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            OnMouse(event.type == SDL_MOUSEBUTTONDOWN ? Action::Press : Action::Release, event.button.x,
                    event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, as a finger sends none without
            // touching.
            if (event.motion.state & SDL_BUTTON_LMASK) OnMouse(Action::Move, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL: events_.emplace_back(PinchEvent{event.wheel.preciseY * kPinchPixelsPerNotch}); break;
        case SDL_FINGERDOWN: OnFinger(Action::Press, event.tfinger); break;
        case SDL_FINGERMOTION: OnFinger(Action::Move, event.tfinger); break;
        case SDL_FINGERUP: OnFinger(Action::Release, event.tfinger); break;
        case SDL_KEYDOWN: OnKey(event.key); break;
        case SDL_TEXTINPUT: events_.emplace_back(TextEvent{event.text.text}); break;
        case SDL_WINDOWEVENT: OnWindow(event.window); break;
        case SDL_QUIT: events_.emplace_back(QuitEvent{}); break;
    }
}

// Undoes the letterbox. A 100 x 200 screen in a 400 x 400 window has a view 200 wide that starts
// at x = 100, so a click at x = 200 gives (200 - 100) * 100 / 200 = 50. A click on the bars gives
// a place outside the screen.
void InputTranslator::OnMouse(Action action, int x, int y) {
    PixelSize windowSize;
    SDL_GetWindowSize(window_, &windowSize.width, &windowSize.height);
    const PixelRect view = Letterbox(screenSize_, windowSize);
    events_.emplace_back(PointerEvent{action, 1.f * (x - view.x) * screenSize_.width / view.width,
                                      1.f * (y - view.y) * screenSize_.height / view.height});
}

// The renderer has already made a finger's place a fraction of its viewport, which is the letterbox.
void InputTranslator::OnFinger(Action action, const SDL_TouchFingerEvent& finger) {
    events_.emplace_back(
        PointerEvent{action, finger.x * screenSize_.width, finger.y * screenSize_.height, NumberOf(finger.fingerId)});
    // Freed only after the release event has used the number, so that it matches the press.
    if (action == Action::Release) fingerNumbers_.erase(finger.fingerId);
}

/// A new finger takes the lowest number that is free.
int InputTranslator::NumberOf(SDL_FingerID finger) {
    int number = 0;
    while (std::ranges::any_of(fingerNumbers_, [&](const auto& held) { return held.second == number; })) ++number;
    // A finger already held keeps its number, because try_emplace leaves an existing entry alone.
    // With 0 and 1 held, lifting 0 lets the next finger take 0.
    return fingerNumbers_.try_emplace(finger, number).first->second;
}

void InputTranslator::OnKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    if (key != Key::None && (!event.repeat || key == Key::Backspace)) events_.emplace_back(KeyEvent{key});
}

void InputTranslator::OnWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetFocused(false);
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // The pause ends before focus returns, the reverse of minimizing.
            SetPaused(false);
            SetFocused(true);
            break;
    }
}

void InputTranslator::SetFocused(bool focused) {
    // SDL can send several window events for one change; only a real change of the flag is passed
    // on.
    if (std::exchange(focused_, focused) != focused) events_.emplace_back(FocusEvent{focused});
}

void InputTranslator::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) events_.emplace_back(PauseEvent{paused});
}

}  // namespace platform
