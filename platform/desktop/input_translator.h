/*
 * Declares a translator that keeps state between polls: the fingers held, and the focus and pause
 * last reported.
 */
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/bitmap.h"
#include "platform/input_event.h"

namespace platform {

/// Turns a window's events into those that a touch device would send.
class InputTranslator {
public:
    InputTranslator(SDL_Window* window, PixelSize screenSize) : window_(window), screenSize_(screenSize) {}

    std::vector<InputEvent> Poll();

private:
    void Translate(const SDL_Event& event);
    void OnMouse(PointerEvent::Action action, int x, int y);
    void OnFinger(PointerEvent::Action action, const SDL_TouchFingerEvent& finger);
    void OnKey(const SDL_KeyboardEvent& event);
    void OnWindow(const SDL_WindowEvent& window);
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    int NumberOf(SDL_FingerID finger);

    // Not owned; it must outlive the translator, which asks for its size at each mouse event.
    SDL_Window* window_;
    PixelSize screenSize_;
    std::vector<InputEvent> events_;
    std::map<SDL_FingerID, int> fingerNumbers_;
    // The window is taken to start focused, so a first focus gain reports nothing.
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace platform
