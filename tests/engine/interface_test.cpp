/*
 * Checks the interface by what a player would see and touch: where things land on the screen,
 * which button a tap reaches, how text fits and which colour a pixel has. StageCanvas wraps the
 * given objects in a canvas whose Witness receives the button calls, so a click shows up in the
 * diary as a line that starts with "Ui". Positions in the taps and pixel reads are those of a 1280
 * by 720 screen, whose middle is (640, 360).
 */
#include "engine/draw/camera.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/engine/engine_test.h"

namespace Corvella::Scripts {
namespace {

class Interface : public EngineTest {
protected:
    // The camera stands away from the origin, so a canvas that ignored the camera's place would
    // miss the expected screen points.
    void StageCanvas(const std::string& children) {
        Stage(R"({"name": "Camera", "position": [50, 7], "Camera": {"size": 6}},
                 {"name": "Ui", "Canvas": {}, "Witness": {}, "children": [)" +
              children + "]}");
    }
};

TEST_F(Interface, AnchorsHoldAtEveryScreenShapeAndCameraPlace) {
    // The shapes are 16:9, 4:3 and 21:9. The screen size is a launch option, hence the new launch
    // for each.
    for (const Vec2i size : {Vec2i{1280, 720}, {1024, 768}, {2520, 1080}}) {
        configure = [size](DriverOptions& options) { options.screenSize = size; };
        Launch("");
        StageCanvas(R"({"name": "Corner", "anchor": "bottom-right", "pivot": "bottom-right", "size": 100})");
        // Changed after the scene has run a frame, so the canvas must follow a camera that zooms
        // later.
        Camera::Main->SetOrthographicSize(2);
        // {1, 0} is the bottom right corner of the rectangle, and screen y grows downwards, so it
        // must land on the screen size itself, such as (1280, 720).
        EXPECT_LT(Distance(Driver::PointOf(The("Corner").WorldRect().PointAt({1, 0})), size), 0.1f);
    }
}

TEST_F(Interface, ATapReachesOnlyTheFrontButtonOrWhatAWindowShows) {
    StageCanvas(R"json(
        {"name": "Covered", "position": [-300, 0], "size": 100, "Button": {"onClick": "Witness::Note(covered)"}},
        {"name": "Lifted", "position": [300, 0], "size": 100, "Canvas": {"layer": "Popups"},
         "Button": {"onClick": "Witness::Note(lifted)"}},
        {"name": "Framed", "size": 100, "Button": {"onClick": "Witness::Note(framed)"}},
        {"name": "Dim", "anchor": "fill", "SoftMask": {"raycastTarget": true, "windows": ["Framed"]}})json");
    // The buttons lie at 640 - 300, 640 and 640 + 300. Dim covers the first, has a window over the
    // second, and lies behind the third, which is on the Popups layer.
    for (const float x : {340, 640, 940}) game->Tap({x, 360});
    // A press that leaves the button before its release is no click, so "Ui framed" is expected
    // once, from the tap.
    game->Press({640, 360});
    game->Move({100, 100});
    game->Release();
    EXPECT_EQ(TakeDiary(), (Lines{"Ui framed", "Ui lifted"}));
    EXPECT_EQ(game->Buttons().size(), 2u);
}

TEST_F(Interface, DraggingAListScrollsItInsteadOfClickingAndItComesToRestAtItsEnd) {
    // The view spans y 210 to 510 on the screen. The second item starts where the first ends, at
    // 510, so the mask hides it at first.
    StageCanvas(R"json({"name": "View", "size": 300, "ClipMask": {}, "ScrollView": {"content": "List"}, "children": [
        {"name": "List", "anchor": "top", "pivot": "top", "Layout": {"columns": 1, "fitContent": true}, "children": [
            {"name": "First", "size": 300, "Button": {"onClick": "Witness::Note(first)"}},
            {"name": "Second", "size": 300, "Button": {"onClick": "Witness::Note(second)"}}]}]})json");
    EXPECT_FALSE(CanClick("Second"));
    // Two items of 300 in a view of 300 leave 300 to scroll. The finger covers 240 of it, and the
    // list must cover the rest by itself during the wait.
    game->Drag({640, 480}, {640, 240});
    game->Wait(2);
    EXPECT_NEAR(The("View").Get<ScrollView>()->NormalizedPosition(), 1, 1e-3);
    game->Tap({640, 360});
    EXPECT_EQ(TakeDiary(), Lines{"Ui second"});
}

TEST_F(Interface, TextWrapsAndShrinksBeforeItOverflows) {
    StageCanvas(R"({"name": "Label", "size": [200, 70], "Text": {"size": 28, "markup": true}})");
    Text& text = *The("Label").Get<Text>();
    // The thirty letters have no space to wrap at, so they overflow even when shrunk. The last
    // case has invalid UTF-8 and an unfinished tag, which must neither fail nor overflow.
    const std::pair<std::string, bool> cases[]{{"Short", false},
                                               {"A line that must wrap and shrink to fit", false},
                                               {std::string(30, 'W'), true},
                                               {"broken \xff\xc3 bytes <color=", false}};
    for (const auto& [words, overflows] : cases) {
        text.SetText(words);
        EXPECT_EQ(text.Overflows(), overflows) << words;
    }
    // Real tags vanish from the shown text, while an escaped one stays as plain characters.
    text.SetText("<color=green>Été</color> " + EscapeMarkup("</color>"));
    EXPECT_EQ(text.Shown(), "Été </color>");
}

TEST_F(Interface, BalancingLeavesNoWordAloneOnTheLastLine) {
    TextLayout layout("one one one one one one", false);
    // Unlimited width puts the words on one line, so that Width gives their full length. One unit
    // less then pushes the last word down alone, and Balance has to turn 5 + 1 words into 3 + 3.
    layout.Break(std::numeric_limits<float>::max());
    layout.Break(layout.Width() - 1);
    layout.Balance();
    ASSERT_EQ(layout.lineWidths.size(), 2);
    EXPECT_FLOAT_EQ(layout.lineWidths[0], layout.lineWidths[1]);
}

TEST_F(Interface, ALingeringPanelFadesOutOfSightButTakesNoTaps) {
    StageCanvas(R"json({"name": "Panel", "size": 300, "Image": {"color": "#00ff00"}, "CanvasGroup": {"linger": 1},
                        "Button": {"onClick": "Witness::Note(tap)"}})json");
    // Pixels are stored row by row, so this is the one at (640, 360), inside the panel.
    const auto green = [&] { return game->Screenshot().pixels[360 * 1280 + 640].g; };
    game->Wait(1);
    The("Panel").SetActive(false);
    game->Wait(0.5);
    // Halfway through a linger of 1 second the green has fallen from 255 to about half. The
    // tolerance allows for a frame more or less.
    EXPECT_NEAR(green(), 128, 20);
    EXPECT_FALSE(CanClick("Panel"));
    game->Wait(0.5);
    EXPECT_LT(green(), 40);
}

TEST_F(Interface, LayersAndGroupsDecideWhatIsDrawnInFront) {
    // The orders -5 and -9 count only inside the group. Against Back, with order 1, the whole
    // group stands at 2.
    Stage(R"({"name": "Front", "SortingGroup": {"order": 2}, "children": [
                {"SpriteRenderer": {"size": 1, "color": "#00ff00", "order": -5}},
                {"SpriteRenderer": {"size": 2, "color": "#ff0000", "order": -9}}]},
             {"name": "Back", "SpriteRenderer": {"size": 3, "color": "#0000ff", "order": 1}})");
    const platform::Bitmap shot = game->Screenshot();
    const auto pixelAt = [&](int x) { return shot.pixels[360 * 1280 + x]; };
    // The squares share a centre, so going right leaves the smaller ones first: green in the
    // middle, red 80 pixels out, blue 130 pixels out.
    EXPECT_EQ(pixelAt(640).g, 255);
    EXPECT_EQ(pixelAt(720).r, 255);
    EXPECT_EQ(pixelAt(770).b, 255);
}

}  // namespace
}  // namespace Corvella::Scripts
