#include "platform/desktop/window.h"

#include <cmath>

#include "platform/desktop/input_translator.h"
#include "platform/desktop/quietly.h"
#include "platform/desktop/sdl_graphics.h"

namespace platform {
namespace {

/// Keeps SDL's video running. For a visible window SDL also turns SIGINT and SIGTERM into quit events.
class Video {
public:
    explicit Video(Window::Mode mode) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (mode == Window::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Window::Offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        sdl::Require(Quietly([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) == 0, "open a display");
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Owned<SDL_Window, SDL_DestroyWindow> OpenWindow(const std::string& title, PixelSize size, Window::Mode mode) {
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode == Window::Visible) {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy") {
            throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
        }
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    return sdl::Own<SDL_DestroyWindow>(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags),
        "open a window");
}

}  // namespace

struct Window::Parts {
    Parts(const std::string& title, PixelSize screenSize, Mode mode)
        : video(mode),
          window(OpenWindow(title, screenSize, mode)),
          graphics(window.get(), screenSize, mode == Visible),
          input(window.get(), screenSize) {}

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    SdlGraphics graphics;
    InputTranslator input;
};

Window::Window(const std::string& title, PixelSize screenSize, Mode mode)
    : parts_(std::make_unique<Parts>(title, screenSize, mode)) {}

Window::~Window() = default;

Graphics& Window::graphics() { return parts_->graphics; }

std::vector<InputEvent> Window::PollEvents() { return parts_->input.Poll(); }

void Window::WaitForEvents(double seconds) {
    if (seconds > 0) SDL_WaitEventTimeout(nullptr, std::lround(seconds * 1000));
}

void ShowFailure(const std::string& title, const std::string& message) {
    Quietly([&] { return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr); });
}

}  // namespace platform
