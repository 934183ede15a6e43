#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/subsystem.h"
#include "platform/platform.h"

namespace engine {

class Object;

/// The game's standing with its host: the services lent to it, focus, pause and quit.
class Application : public Subsystem<Application> {
public:
    explicit Application(const platform::Platform& services) : services(services) {}

    /// The host stops after this frame.
    static void Quit() { Get().quitRequested_ = true; }
    /// The host stops after this frame because the game cannot go on, logs `reason`, tells the player and ends with a
    /// failure. From now on the game changes none of its files, so that they stay as they are: the preferences and the
    /// save keep their changes in memory, and any other change made through `Files` fails. Only the log goes on, and a
    /// download under way ends with the game and takes its unfinished file along. The first reason stands.
    static void Stop(std::string reason);

    /// Files whose changes since they were last written are lost, and why.
    struct Loss {
        std::string files;
        std::string reason;
    };

    /// As the game closes: the changes to `file` (named for the player: "the save") since it was last written are lost,
    /// because the last attempt failed for `reason`. The host then tells the player so, and ends with a failure.
    static void ReportLost(std::string_view file, std::string_view reason);

    /// Puts a copy of a template over the game as another program's screen would be: the game loses focus and is
    /// paused until the copy is destroyed. Meanwhile game time stands still, and only the copy gets the pointer and
    /// updates (with `Time::UnscaledDelta`). The template needs a canvas of its own.
    static Ref<Object> Interrupt(const Object& screen);
    static Ref<Object> Interruption() { return Get().interruption_; }

    bool QuitRequested() const { return quitRequested_; }
    bool IsStopped() const { return !stopReason_.empty(); }
    /// Why the game stopped, or nothing.
    const std::string& StopReason() const { return stopReason_; }
    /// What `ReportLost` was told, with the files lost for the same reason together.
    const std::vector<Loss>& Lost() const { return lost_; }
    bool IsHostPaused() const { return hostPaused_; }
    bool IsPaused() const { return paused_; }
    void SetHostFocused(bool focused);
    void SetHostPaused(bool paused);
    /// Tells the components about a change of focus or pause: focus goes first and comes back last.
    void Announce();

    const platform::Platform services;

private:
    void AnnounceFocus(bool focused);

    bool hostFocused_ = true, hostPaused_ = false;
    bool focused_ = true, paused_ = false;
    bool quitRequested_ = false;
    std::string stopReason_;
    std::vector<Loss> lost_;
    Ref<Object> interruption_;
};

inline const platform::Platform& Services() { return Application::Get().services; }

}  // namespace engine
