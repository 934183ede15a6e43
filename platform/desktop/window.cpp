/*
 * Opens an SDL window, visible or offscreen, and ties together its video subsystem, renderer and
 * input. Window forwards its calls to Parts, whose members are built in the order in which they
 * depend on each other. Events wait in SDL's queue until PollEvents has the input translator take
 * them. ShowFailure needs no Window, and passes its message through BreakIntoLines, which counts
 * UTF-8 characters rather than bytes.
 */
#include "platform/desktop/window.h"

#include <algorithm>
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
        // Clears the override that an earlier offscreen window may have left, which would
        // otherwise hide a visible one. The driver and signal hints must be set before the video
        // subsystem starts, since it reads them then.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (mode == Window::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Window::Offscreen ? "1" : "0");
        // Keeps SDL from also reporting each touch as a mouse event, which would make one tap
        // count twice.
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
        // SDL can start with a driver that shows nothing, for instance when the environment names
        // one, and creating a window would then succeed unseen.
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

// The bytes after the first of a UTF-8 character have 10 as their top bits. In "é", bytes C3 A9,
// only A9 matches, so the text counts as one character.
bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// How many characters UTF-8 text holds.
std::size_t Characters(std::string_view text) { return text.size() - std::ranges::count_if(text, ContinuesACharacter); }

/// How many bytes the first `count` characters take.
std::size_t BytesOf(std::string_view text, std::size_t count) {
    // Continuation bytes pass without using up the count, so a cut never splits a character: the
    // first 1 character of "éa" takes 2 bytes.
    std::size_t bytes = 0;
    while (bytes < text.size() && (ContinuesACharacter(text[bytes]) || count-- > 0)) ++bytes;
    return bytes;
}

}  // namespace

// The order of the members matters. Each is built from those above it, and destruction runs
// backwards: the renderer goes before its window, and the window before SDL's video. If a later
// one throws, those already built are still released.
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
    // The null pointer leaves the event in the queue for PollEvents. A wait of 0.016 seconds
    // becomes 16 milliseconds.
    if (seconds > 0) SDL_WaitEventTimeout(nullptr, std::lround(seconds * 1000));
}

void ShowFailure(const std::string& title, const std::string& message) {
    // Some message boxes never wrap their text, and a long line would run off both sides of the screen.
    const std::string lines = BreakIntoLines(message);
    Quietly([&] { return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr); });
}

std::string BreakIntoLines(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t column = 0;
    // A piece of the text goes after a space, unless it begins a line.
    const auto taken = [&] { return column + (column > 0); };
    const auto put = [&](std::string_view piece) {
        if (column > 0) lines += ' ';
        lines += piece;
        column = taken() + Characters(piece);
    };
    const auto breakLine = [&] {
        lines += '\n';
        column = 0;
    };
    // Runs of spaces yield empty words, which are skipped, so they shrink to one space, and spaces
    // at the end of a line vanish. Each '\n' in the text still ends a line, so blank lines stay.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        std::string_view word = text.substr(start, end - start);
        // A word that does not fit goes on the next line; one that fits no line is broken where it lets itself be.
        while (!word.empty() && taken() + Characters(word) > width) {
            // The inner minimum keeps the unsigned subtraction from wrapping: a full line of 10
            // has 11 taken, which leaves a room of 0.
            const std::size_t room = width - std::min(width, taken());
            const std::size_t slash =
                Characters(word) > width ? word.substr(0, BytesOf(word, room)).rfind('/') : std::string_view::npos;
            // At width 10, "see /usr/share/x" has room for 6 characters after "see", and the last
            // slash in "/usr/s" gives the lines "see /usr/" and "share/x". A slash at the very
            // start does not count, as it would strand a lone '/'. A cut of 0 just moves the word
            // to a fresh line, where a word without a usable slash is cut at the full width.
            const std::size_t cut = slash != std::string_view::npos && slash > 0 ? slash + 1
                                    : column == 0                                ? BytesOf(word, width)
                                                                                 : 0;
            if (cut > 0) put(word.substr(0, cut));
            word.remove_prefix(cut);
            breakLine();
        }
        if (!word.empty()) put(word);
        if (end < text.size() && text[end] == '\n') breakLine();
        start = end + 1;
    }
    return lines;
}

}  // namespace platform
