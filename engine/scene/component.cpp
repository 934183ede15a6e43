/*
 * Links a component to the services around it. Enabling and removal go through World, routines
 * through Scheduler, and delayed calls through a Tween that changes nothing.
 */
#include "engine/scene/component.h"

#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled_).Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    // World is handed only the component, so the flag must be set first.
    enabled_ = enabled;
    World::Get().RefreshRunning(*this);
}

void Component::Remove() { World::Get().Remove(*this); }

Ref<Task> Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !object().IsActive()) return nullptr;
    return Scheduler::Get().Start(*this, std::move(routine));
}

Ref<Task> Component::CallAfter(float seconds, std::function<void()> callback) {
    // The component owns the delay and no target is given, so the object's activity does not
    // matter.
    return &Tween::Delay(*this, seconds).Then(std::move(callback));
}

void Component::Invoke(std::string_view operation, const Argument& argument) {
    type().Call(Whole(), operation, argument);
}

Ref<Task> Component::InvokeAfter(float seconds, std::string operation, Argument argument) {
    // The name and argument are copied, as they must outlast this call. The bare this relies on
    // the delay ending with its owner.
    return CallAfter(seconds, [=, this] { Invoke(operation, argument); });
}

Animation Component::Animate(Object& target) { return Animation(*this, target); }
Animation Component::Animate(Component& target) { return Animate(target.object()); }
Animation Component::Animate() { return Animate(object()); }

}  // namespace engine
