/*
 * Tests the desktop window offscreen: how it draws, how it turns SDL events into input events, and
 * how failure texts are wrapped. Drawing is judged by the pixels read back, input by pushing SDL
 * events into the queue and comparing what the next poll returns. The window is 40 by 20 units,
 * and both pointer positions and drawn corners are given in those units.
 */
#include "platform/desktop/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace testing;

struct WindowTest : Test {
    // The first poll empties the queue, so that events from creating or resizing the window do not
    // mix with the ones sent.
    std::vector<InputEvent> Send(std::vector<SDL_Event> events) {
        window.PollEvents();
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        return window.PollEvents();
    }

    // Draws two triangles over the whole window area; without a texture the colour alone is drawn.
    void Cover(Texture* texture, Pixel color, Blend blend) {
        constexpr float kEdge = 1.000001f;
        const Vertex corners[] = {
            {0, 0, color, 0, 0}, {40, 0, color, kEdge, 0}, {40, 20, color, kEdge, kEdge}, {0, 20, color, 0, kEdge}};
        graphics.Draw(texture, corners, std::array{0, 1, 2, 0, 2, 3}, blend);
    }

    Window window{"Test", {40, 20}, Window::Offscreen};
    // Refers into the window, which therefore has to be declared first.
    Graphics& graphics = window.graphics();
};

auto IsColor(int r, int g, int b) {
    const auto near = [](int value) { return AllOf(Ge(value - 2), Le(value + 2)); };
    return FieldsAre(near(r), near(g), near(b), 255);
}

TEST_F(WindowTest, BlendsPremultipliedThroughAClippedTarget) {
    const auto texture = graphics.CreateTexture({{1, 1}, {{128, 0, 0, 128}}});
    const auto target = graphics.CreateTarget(graphics.BeginFrame());
    graphics.SetTarget(target.get());
    // Limits the red to a corner of the target; the rest must stay transparent. The clip must not
    // outlive the change of target, or the blue below would miss the last pixel.
    graphics.SetClip(PixelRect{0, 0, 10, 10});
    Cover(texture.get(), {255, 255, 255, 255}, Blend::Premultiplied);
    graphics.SetTarget(nullptr);
    Cover(nullptr, {0, 0, 200, 255}, Blend::Replace);
    Cover(target.get(), {255, 255, 255, 255}, Blend::Premultiplied);
    // An empty clip must hide everything rather than count as no clip, or the frame would turn
    // green.
    graphics.SetClip(PixelRect{5, 5, 0, 0});
    Cover(nullptr, {0, 255, 0, 255}, Blend::Replace);

    const Bitmap frame = graphics.ReadPixels();
    // Red 128 lies over blue 200 with alpha 128, so blue keeps 200 * (1 - 128/255), about 100.
    EXPECT_THAT(frame.pixels.front(), IsColor(128, 0, 100));
    EXPECT_THAT(frame.pixels.back(), IsColor(0, 0, 200));
}

TEST_F(WindowTest, PointersAreMappedThroughTheLetterbox) {
    // A 2:1 picture in 80 by 80 pixels is 80 by 40, with bars of 20 above and below, at a scale of
    // 2. The click at (20, 30) becomes (20/2, (30 - 20)/2) = (10, 5), and the fingers' fractions
    // of 80 give the same point.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 80, 80);
    window.PollEvents();
    EXPECT_EQ(graphics.BeginFrame(), (PixelSize{80, 40}));
    const auto finger = [](SDL_FingerID id) {
        return SDL_Event{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = id, .x = 0.25f, .y = 0.375f}};
    };
    const auto press = [](int number) {
        return VariantWith<PointerEvent>(FieldsAre(PointerEvent::Action::Press, 10, 5, number));
    };
    const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 20, .y = 30}};
    // Fingers are numbered by arrival, not by SDL's id, and the mouse shares number 0 with the
    // first finger.
    EXPECT_THAT(Send({click, finger(71), finger(9)}), ElementsAre(press(0), press(0), press(1)));
}

TEST_F(WindowTest, PauseLiesInsideTheLossOfFocus) {
    const auto event = [](Uint8 what) { return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = what}}; };
    const auto focus = [](bool focused) { return VariantWith<FocusEvent>(FieldsAre(focused)); };
    const auto pause = [](bool paused) { return VariantWith<PauseEvent>(FieldsAre(paused)); };
    // SDL reports the minimizing before the loss of focus, yet the loss has to come out first; on
    // the way back the pause ends before focus returns.
    EXPECT_THAT(Send({event(SDL_WINDOWEVENT_MINIMIZED), event(SDL_WINDOWEVENT_FOCUS_LOST),
                      event(SDL_WINDOWEVENT_FOCUS_GAINED), event(SDL_WINDOWEVENT_RESTORED)}),
                ElementsAre(focus(false), pause(true), pause(false), focus(true)));
}

TEST(FailureBox, BreaksItsTextIntoLinesThatFitAndAPathAfterASlash) {
    // With 25 characters to a line, "Cannot read /home/" takes 18 and "someone/" would make 26, so
    // the path breaks there. "Input/output" moves down whole although "Input/" would still fit,
    // since it is short enough for one line.
    const std::pair<std::string_view, std::string_view> kCases[]{
        {"The disk is full.", "The disk is full."},
        {"Cannot read /home/someone/.local/share/game/Save.json: Input/output error",
         "Cannot read /home/\nsomeone/.local/share/\ngame/Save.json:\nInput/output error"},
        {"A word:abcdefghijklmnopqrstuvwxyz0123456789 ends", "A\nword:abcdefghijklmnopqrst\nuvwxyz0123456789 ends"},
        {"One\nand and/or two", "One\nand and/or two"},
        {"Longer than its line, and/or not", "Longer than its line,\nand/or not"},
        // The width counts characters, and a word is broken only between them.
        {"Путь к папке пользователя", "Путь к папке пользователя"},
        {"A word:абвгдеёжзийклмнопрстуфхцчшщъыьэюя ends", "A\nword:абвгдеёжзийклмнопрст\nуфхцчшщъыьэюя ends"},
        {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ",
         "あいうえおかきくけこさしすせそたちつてとなにぬねの\nはひふへほ"},
    };
    for (const auto& [text, lines] : kCases) EXPECT_EQ(BreakIntoLines(text, 25), lines) << text;
}

}  // namespace
}  // namespace platform
