/*
 * Steps the game by a fixed frame time and feeds it input events, so that a run follows a virtual
 * clock instead of the real one. RunFrame is the one place where elapsed_ grows; waiting, pointer
 * moves, keys, typing and scene loads all go through it. Buttons and Texts read the present screen
 * without running a frame. Drawing is separate from running, and its window and renderer are
 * created by the first Draw and kept for later ones.
 */
#include "tools/driver/driver.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/desktop/window.h"

namespace Corvella::Scripts {
namespace {

using PointerAction = platform::PointerEvent::Action;

/// Where a tap reaches a button: its middle if that is free, or else near one of its edges.
std::optional<Vec2> ReachablePoint(const Button& button, const PointerMap& map) {
    constexpr Vec2 kPlaces[]{{.5, .5}, {.15, .5}, {.85, .5}, {.5, .85}, {.5, .15}, {.05, .95}, {.95, .05}};
    const Rect visible = button.object().WorldRect().Intersection(Camera::MainView());
    if (visible.IsEmpty()) return std::nullopt;
    for (const Vec2 place : kPlaces) {
        // Rounding to a whole pixel comes before the test, so the point that is checked is the
        // very point that gets tapped: 99.6 becomes 100.
        const Vec2 point = Vec2i(Driver::PointOf(visible.PointAt(place)) + 0.5f);
        // Another object on top makes the map return that one, and the next place is tried.
        if (map.TapTarget(Screen::Flip(point)) == &button.object()) return point;
    }
    return std::nullopt;
}

std::map<std::string, std::string>& AssetsForEveryLaunch() {
    static std::map<std::string, std::string> assets;
    return assets;
}

}  // namespace

struct Driver::Display {
    // The renderer is built on the window's graphics, so the window must be declared first; it is
    // then also destroyed last.
    platform::Window window{"Hollivar", {Screen::Width(), Screen::Height()}, platform::Window::Offscreen};
    Renderer renderer{window.graphics()};
};

// The members are set up in the order of their declaration: frameTime_ and launchTime_ read the
// options before Prepare moves them into the host, and the log's release is in place by then. The
// frame at the end means that Elapsed() is already one frame when the constructor returns.
Driver::Driver(DriverOptions options)
    : frameTime_(1.0 / options.fps), launchTime_(options.now), host_(Prepare(options), speaker, urls) {
    RunFrame();
}

Driver::~Driver() = default;

HostOptions Driver::Prepare(DriverOptions& options) {
    // The sink keeps a pointer to this driver and there is one sink for the process, so a second
    // driver would take the log away from the first.
    Log::SetSink([this, verbose = std::getenv("HOLLIVAR_VERBOSE") != nullptr](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
        if (level == Log::Level::Error || verbose) fmt::print(stderr, "[{:.2f}] {}\n", elapsed_, line);
    });
    // Inserting leaves existing keys alone, so an asset that the options name wins over the shared
    // one.
    options.assets.insert(AssetsForEveryLaunch().begin(), AssetsForEveryLaunch().end());
    options.device.clock = [this] { return Now(); };
    if (options.device.language.empty()) options.device.language = "en";
    if (options.device.region.empty()) options.device.region = "US";
    // Without a data folder the saves stay in memory. A disk that the caller brought is kept,
    // which lets a save be planted under /memory before launch.
    if (options.dataFolder.empty()) {
        options.dataFolder = "/memory";
        if (!options.disk) options.disk = platform::MakeMemoryDisk();
    }
    return std::move(options);
}

void Driver::RunFrame() {
    // A real server needs real time to answer.
    if (Services().http->Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The clock moves before the host runs, so Now() within the frame already includes it.
    elapsed_ += frameTime_;
    host_.RunFrame(frameTime_);
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame and after each one, ahead of the limit, so
    // one that comes true on the last frame still counts. The 1e-6 absorbs rounding in the summed
    // frame times: Wait(1) at 60 frames a second runs 60 frames, not a 61st because the sum fell
    // just short.
    for (const double end = elapsed_ + limit - 1e-6; !condition(); RunFrame()) {
        if (elapsed_ >= end) return false;
    }
    return true;
}

void Driver::OverrideForEveryLaunch(std::map<std::string, std::string> assets) {
    AssetsForEveryLaunch() = std::move(assets);
}

platform::UtcTime Driver::Now() const {
    return launchTime_ + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(elapsed_));
}

void Driver::SendPointer(PointerAction action, Vec2 point) {
    // Remembered for Release, which has no point of its own and lifts where the pointer last was.
    pointer_ = point;
    Send(platform::PointerEvent{action, point.x, point.y});
    // Each event gets its own frame, so a tap takes two and the game sees the press before the
    // release.
    RunFrame();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Press(Vec2 point) { SendPointer(PointerAction::Press, point); }
void Driver::Move(Vec2 point) { SendPointer(PointerAction::Move, point); }
void Driver::Release() { SendPointer(PointerAction::Release, pointer_); }

void Driver::Drag(Vec2 from, Vec2 to) {
    // At 5 frames a second a fifth of a second is a single frame, so the minimum of two steps
    // applies.
    const int steps = std::max(2, static_cast<int>(0.2 / frameTime_));
    Press(from);
    // The last step has a factor of exactly 1 and so lands on `to`.
    for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, static_cast<float>(step) / steps));
    // Holding still for two fixed steps gives fixed updates time to see the pointer at its goal
    // before it lifts.
    Wait(2 * Time::kFixedStep);
    Release();
}

void Driver::Pinch(float pixels) {
    Send(platform::PinchEvent{pixels});
    RunFrame();
}

void Driver::PressKey(platform::Key key) {
    Send(platform::KeyEvent{key});
    RunFrame();
}

void Driver::Type(std::string text) {
    Send(platform::TextEvent{std::move(text)});
    RunFrame();
}

void Driver::LoadScene(std::string name) {
    Scenes::Load(std::move(name));
    RunFrame();
}

void Driver::Quit() {
    Send(platform::QuitEvent{});
    host_.AnnounceQuit();
}

void Driver::Draw() {
    // A run that never draws thus never opens a window.
    if (!display_) display_ = std::make_unique<Display>();
    display_->renderer.Draw();
    display_->window.graphics().Finish();
}

platform::Bitmap Driver::Screenshot() {
    Draw();
    return display_->window.graphics().ReadPixels();
}

void Driver::SaveScreenshot(const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    out << platform::EncodePng(Screenshot());
    // Flushing here brings out a failed open or a full disk, which the destructor would swallow.
    if (!out.flush()) throw std::runtime_error("cannot write " + file);
}

std::vector<ButtonState> Driver::Buttons() const {
    DrawList list;
    const PointerMap map(list);
    std::vector<ButtonState> buttons;
    for (const Ref<Button>& button : PointerMap::Foreground().GetAllInChildren<Button>()) {
        // A button that is covered everywhere it was tried, or lies outside the view, has no point
        // and is left out.
        const auto point = button->IsRunning() && button->interactable ? ReachablePoint(*button, map) : std::nullopt;
        if (point) buttons.push_back({button->object().Path(), button->onClick.Name(), *point});
    }
    return buttons;
}

std::optional<ButtonState> Driver::FindButton(std::string_view name) const {
    for (ButtonState& button : Buttons()) {
        // The first match in the order of Buttons() wins when several share a name. The list is a
        // temporary, so its entry can be moved out.
        if (button.Is(name)) return std::move(button);
    }
    return std::nullopt;
}

std::vector<TextState> Driver::Texts() const {
    std::vector<TextState> texts;
    DrawList list;
    for (const DrawList::Item* item : list.Build(PointerMap::Foreground(), DrawList::Purpose::Drawing)) {
        const auto* text = dynamic_cast<const Text*>(item->drawable);
        if (!text || text->GetText().empty()) continue;
        const Appearance& appearance = item->appearance;
        // Without a clip of its own, a text is limited by the view alone.
        const Rect window = Camera::MainView().Intersection(appearance.clip.value_or(Camera::MainView()));
        if (appearance.toWorld.Bounds(appearance.rect).Intersection(window).IsEmpty()) continue;
        texts.push_back({text->object().Path(), text->Shown(), text->Overflows()});
    }
    return texts;
}

std::string Driver::DescribeScreen() const {
    std::string screen = fmt::format("at {:.1f} s in {}, with the buttons:", elapsed_, Scenes::Active());
    for (const ButtonState& button : Buttons()) screen += fmt::format("\n  {} ({})", button.path, button.action);
    return screen;
}

Vec2 Driver::PointOf(Vec2 world) {
    const Rect view = Camera::MainView();
    // The point becomes a share of the view, then pixels from the bottom, then pixels from the
    // top. A quarter of the way up a screen of 720 is 180 from the bottom and so 540 from the top.
    return Screen::Flip((world - view.min) / view.Size() * Screen::Size());
}

}  // namespace Corvella::Scripts
