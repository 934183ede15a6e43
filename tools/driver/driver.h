#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host.h"
#include "core/prelude.h"
#include "platform/headless/recording_speaker.h"
#include "platform/headless/recording_url_opener.h"

namespace Corvella::Scripts {

struct DriverOptions : HostOptions {
    void AddFlags(CLI::App& app);

    int fps = 60;
    /// The device's clock at launch. It moves on with the driver's time.
    platform::UtcTime now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 15) + std::chrono::hours(12);
};

/// A button that a tap at `point` would reach now.
struct ButtonState {
    /// Whether `name` is its action or the end of its path.
    bool Is(std::string_view name) const { return action == name || ("/" + path).ends_with("/" + std::string(name)); }

    std::string path;
    std::string action;
    Vec2 point;
};

struct TextState {
    std::string path;
    std::string text;
    bool overflow;
};

/// The real game on a virtual clock, with no window. Points are screen pixels from the top left, and input takes the
/// path that a player's does. There is one at a time.
class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();

    void RunFrame();
    void Wait(double seconds);
    /// Runs until the condition holds; false when it still does not after `limit` seconds.
    bool WaitUntil(const std::function<bool()>& condition, double limit = 30);
    /// Seconds since launch, paused ones included.
    double Elapsed() const { return elapsed_; }
    platform::UtcTime Now() const;
    /// Moves the device's clock without running frames, as while the game is paused.
    void SkipTime(std::chrono::seconds span) { launchTime_ += span; }

    // Each of these runs the frames that it takes.
    void Tap(Vec2 point);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    /// Press, move there over a fifth of a second, and release.
    void Drag(Vec2 from, Vec2 to);
    void Pinch(float pixels);
    void PressKey(platform::Key key);
    void Type(std::string text);
    void LoadScene(std::string name);

    void SetFocus(bool focused) { Send(platform::FocusEvent{focused}); }
    void SetPaused(bool paused) { Send(platform::PauseEvent{paused}); }
    /// Closes the game as closing its window does. Destroying the driver without it is like a crash.
    void Quit();
    bool HasQuit() { return host_.engine().QuitRequested(); }
    /// Why the game stopped because it could not go on, or nothing.
    const std::string& StopReason() { return host_.engine().StopReason(); }

    /// Draws the present frame off screen.
    void Draw();
    platform::Bitmap Screenshot();
    void SaveScreenshot(const std::string& file);

    std::vector<ButtonState> Buttons() const;
    std::optional<ButtonState> FindButton(std::string_view name) const;
    std::vector<TextState> Texts() const;
    /// The time, the scene and its buttons, for the message of a failure.
    std::string DescribeScreen() const;

    /// Assets that every later launch reads in place of the content's, unless its own options name them. The tests
    /// keep the game to service settings of their own with it.
    static void OverrideForEveryLaunch(std::map<std::string, std::string> assets);

    static Vec2 PointOf(Vec2 world);
    /// The middle of an interface object, or the position of any other.
    static Vec2 PointOf(const Object& object) { return PointOf(object.WorldRect().Center()); }

    Host& host() { return host_; }

    std::vector<std::string> errors;  ///< Everything that was logged as an error.
    platform::RecordingSpeaker speaker;
    platform::RecordingUrlOpener urls;

private:
    struct Display;
    /// Hands the log back to the terminal when the driver goes, also when the game could not start.
    struct LogRelease {
        ~LogRelease() { Log::SetSink(nullptr); }
    };

    HostOptions Prepare(DriverOptions& options);
    void Send(const platform::InputEvent& event) { host_.engine().Handle(event); }
    void SendPointer(platform::PointerEvent::Action action, Vec2 point);

    double frameTime_;
    double elapsed_ = 0;
    platform::UtcTime launchTime_;
    Vec2 pointer_{};
    LogRelease logRelease_;  ///< Before the host, whose start may throw.
    Host host_;
    std::unique_ptr<Display> display_;
};

}  // namespace Corvella::Scripts
