/*
 * A frame first asks whether a screen interrupts the game, and that one answer picks the full or
 * the reduced frame and then goes to their shared ending. The full frame takes network, scene,
 * input, starts, fixed steps, updates, routines and motions in that order, so later stages see
 * what earlier ones changed. Input waits in a queue until the next frame begins. AnnounceQuit
 * belongs after the last frame, because it empties the world.
 */
#include "engine/engine.h"

#include "engine/audio/audio_source.h"
#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/ripple.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/soft_mask.h"
#include "engine/ui/text.h"
#include "platform/http.h"
#include "platform/preferences.h"

namespace engine {

Engine::Engine(const platform::Platform& services, Vec2i screenSize, std::uint64_t seed)
    : application_(services), screen_(screenSize), random_(seed), resources_(*services.content) {
    RegisterComponents<Animator, AudioSource, BoxCollider, Button, Camera, Canvas, CanvasGroup, CircleCollider,
                       ClipMask, HitArea, Image, Layout, LineRenderer, ParticleSystem, RigidBody, Ripple, ScrollView,
                       Slider, SoftMask, SortingGroup, SpriteRenderer, Text, Toggle>();
}

Engine::~Engine() {
    // Members die in reverse order of declaration, so the input, scenes and scheduler would go
    // before the world. Emptying the world here lets components end while those still exist.
    world_.DestroyAll();
    scheduler_.Sweep();
}

void Engine::Handle(const platform::InputEvent& event) {
    if (const auto* focus = std::get_if<platform::FocusEvent>(&event)) {
        application_.SetHostFocused(focus->focused);
    } else if (const auto* pause = std::get_if<platform::PauseEvent>(&event)) {
        application_.SetHostPaused(pause->paused);
    } else if (std::holds_alternative<platform::QuitEvent>(event)) {
        Application::Quit();
    } else if (!IsPaused()) {
        // Input that comes during a host pause is dropped, not kept for later. Pause events are
        // handled before this test, or the one that ends the pause would be lost too.
        input_.Queue(event);
    }
}

void Engine::RunFrame(double seconds) {
    if (IsPaused()) return;
    application_.Announce();
    const Object* interruption = Application::Interruption();
    time_.Advance(seconds, application_.IsPaused());
    interruption ? RunInterruptedFrame(*interruption) : RunGameFrame();
    FinishFrame(interruption);
}

void Engine::RunGameFrame() {
    Services().http->Poll();
    scenes_.Step();
    input_.BeginFrame();
    world_.RunStarts(nullptr);
    int steps = 0;
    for (; time_.TakeFixedStep(); ++steps) world_.RunFixedUpdates();
    // One sweep covers all that a trigger did in the steps of a frame.
    if (steps > 0) physics_.SweepTriggers();
    world_.RunUpdates(nullptr);
    scheduler_.StepRoutines(false);
    scheduler_.StepMotions();
    Canvas::FitAll();
    // These routines run after the motions and the fitting of canvases, so they see this frame's
    // positions.
    scheduler_.StepRoutines(true);
    // What this frame made starts before it is first drawn.
    world_.RunStarts(nullptr);
}

// Scenes, physics, routines and motions are not stepped here, so tweens stand still behind the
// interrupting screen.
void Engine::RunInterruptedFrame(const Object& screen) {
    input_.BeginFrame();
    world_.RunStarts(&screen);
    world_.RunUpdates(&screen);
}

void Engine::FinishFrame(const Object* interruption) {
    world_.DestroyDoomed();
    world_.RunLateUpdates(interruption);
    Canvas::FitAll();
    scheduler_.Sweep();
    world_.FreeDestroyed();
    if (!application_.IsStopped()) Services().preferences->Save();
}

void Engine::AnnounceQuit() {
    if (application_.IsStopped()) return world_.DestroyAll();
    world_.Broadcast(&Component::OnQuit);
    world_.DestroyAll();
    // Saving comes after OnQuit and the destruction, so preferences set during either are still
    // included.
    if (const auto failure = Services().preferences->SaveLast()) Application::ReportLost("the preferences", *failure);
}

}  // namespace engine
