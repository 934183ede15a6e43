#pragma once

#include "engine/application.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/resources.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

/// All the subsystems, and the order of a frame. A host feeds it events and time; drawing is the `Renderer`'s.
class Engine {
public:
    Engine(const platform::Platform& services, Vec2i screenSize, std::uint64_t seed);
    ~Engine();

    void Handle(const platform::InputEvent& event);
    /// Does nothing while the host has paused the game. Throws `DataError` when the scene to load is broken.
    void RunFrame(double seconds);
    /// Tells the components that the game is closing, unless it has stopped, ends them and gives the preferences their
    /// last attempt. What could not be written is in `Application::Lost`.
    void AnnounceQuit();

    bool IsPaused() const { return application_.IsHostPaused(); }
    bool QuitRequested() const { return application_.QuitRequested(); }
    /// Why the game stopped because it could not go on, or nothing.
    const std::string& StopReason() const { return application_.StopReason(); }

private:
    void RunGameFrame();
    void RunInterruptedFrame(const Object& screen);
    void FinishFrame(const Object* interruption);

    Application application_;
    Screen screen_;
    Time time_;
    Random random_;
    Resources resources_;
    Physics physics_;
    World world_;
    Scheduler scheduler_;
    Scenes scenes_;
    Input input_;
};

}  // namespace engine
