/*
 * Turns changes in the object tree into component callbacks. Activity is first spread through a
 * tree as flags, and only then are the affected components created, enabled or disabled. Those
 * that begin to run are queued for `OnStart` and listed for the update phases, which skip them
 * until they have started. Destroyed objects and components expire at once, but their memory is
 * held until `FreeDestroyed`.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"

namespace engine {
namespace {

// A callback that throws is logged, and the walk that made the call goes on with the next
// component.
template <class Callback>
void Call(Component& component, const Callback& callback) {
    try {
        std::invoke(callback, component);
    } catch (const std::exception& failure) {
        platform::Log::Error("{} on {}: {}", component.type().Name(), component.object().Path(), failure.what());
    }
}

}  // namespace

World::World() { root_.active_ = true; }

void World::Clear() {
    // Gathers the old scene under one temporary object, so that all of it is disabled before any
    // of it gets `OnDestroy`. It must count as active, or `RefreshActivity` would see no change
    // and skip the disabling.
    Object& outgoing = root_.Adopt(std::make_unique<Object>(""));
    outgoing.active_ = true;
    for (const Ref<Object>& object : root_.Children()) {
        if (object != &outgoing && !object->persistent_) outgoing.Adopt(object->Detach());
    }
    DestroyNow(outgoing);
}

void World::Populate(const Object& scene) {
    // Collected over all children first, so that the whole scene is created before any part of it
    // is enabled.
    std::vector<Ref<Component>> components;
    const std::unique_ptr<Object> copy = scene.Copy();
    for (auto& child : copy->children_) {
        Object& object = root_.Adopt(std::move(child));
        if (object.activeSelf_) Spread(object, true, components);
    }
    Wake(components);
}

void World::DestroyAll() {
    for (const auto& object : root_.children_) object->persistent_ = false;
    Clear();
}

void World::RefreshActivity(Object& object) {
    // An object without a parent, such as a detached one, is never active here.
    const bool active = object.activeSelf_ && !object.destroying_ && object.Holder() && object.Holder()->active_;
    if (active == object.active_) return;

    std::vector<Ref<Component>> affected;
    Spread(object, active, affected);
    if (active) return Wake(affected);
    // All routines are stopped before the first `OnDisable` can run other code.
    for (const Ref<Component>& component : affected) component->StopAllRoutines();
    for (const Ref<Component>& component : affected) {
        if (component) RefreshRunning(*component);
    }
}

void World::Spread(Object& object, bool active, std::vector<Ref<Component>>& affected) {
    object.active_ = active;
    for (const auto& component : object.components_) affected.emplace_back(component.get());
    for (const auto& child : object.children_) {
        // A child that is switched off itself is left out with everything below it, as its
        // activity does not depend on this change.
        if (child->activeSelf_ && !child->destroying_) Spread(*child, active, affected);
    }
}

// Any callback may deactivate or destroy what comes after it, so each step looks again.
void World::Wake(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (!component || component->created_ || !component->object().active_) continue;
        // Set before the call, so that a nested `Wake` from within `OnCreate` does not create the
        // component twice.
        component->created_ = true;
        Call(*component, &Component::OnCreate);
    }
    for (const Ref<Component>& component : components) {
        if (component) RefreshRunning(*component);
    }
}

// Compares what should hold with what was last announced, so repeated calls raise no second
// callback.
void World::RefreshRunning(Component& component) {
    const bool running = component.created_ && component.enabled_ && component.object().active_;
    if (running == component.running_) return;
    component.running_ = running;
    if (!running) return Call(component, &Component::OnDisable);

    const TypeInfo& type = component.type();
    // Enabling a component twice before its start queues it twice; `RunStarts` skips the second
    // entry.
    if (!component.started_) unstarted_.emplace_back(&component);
    if (!component.listed_ && (type.updates || type.updatesFixed || type.updatesLate)) {
        component.listed_ = true;
        updating_.emplace_back(&component);
    }
    Call(component, &Component::OnEnable);
}

void World::DestroyNow(Object& object) {
    // The root has no parent and so cannot be destroyed.
    if (object.destroying_ || !object.IsAlive() || !object.Holder()) return;
    object.destroying_ = true;
    RefreshActivity(object);
    for (const Ref<Component>& component : object.GetAllInChildren<Component>()) {
        // Clearing the flag along with the test gives `OnDestroy` at most once, and only to
        // components that were created.
        if (component && std::exchange(component->created_, false)) Call(*component, &Component::OnDestroy);
    }
    // Comes after the callbacks, so that references within the tree still work during `OnDestroy`.
    Bury(object);
    destroyed_.push_back(object.Detach());
}

void World::Bury(Object& object) {
    object.destroying_ = true;
    object.Expire();
    for (const auto& component : object.components_) component->Expire();
    for (const auto& child : object.children_) Bury(*child);
}

void World::Remove(Component& component) {
    if (!component.IsAlive()) return;
    component.SetEnabled(false);
    if (std::exchange(component.created_, false)) Call(component, &Component::OnDestroy);
    component.Expire();

    auto& siblings = component.object().components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // `OnDestroy` may itself have removed the component, which is then already gone from the list.
    if (place == siblings.end()) return;
    destroyed_.push_back(std::move(*place));
    siblings.erase(place);
}

void World::RunStarts(const Object* scope) {
    std::vector<Ref<Component>> postponed;
    // Goes by index because `OnStart` may queue more components, which then start in this same
    // pass. Entries that are not running are dropped, as enabling them queues them again.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        if (!component || !component->running_ || component->started_) continue;
        if (scope && !component->object().IsWithin(*scope)) {
            postponed.emplace_back(component);
            continue;
        }
        component->started_ = true;
        Call(*component, &Component::OnStart);
    }
    unstarted_.assign(postponed.begin(), postponed.end());
}

void World::RunPhase(bool TypeInfo::*takesPart, void (Component::*callback)(), const Object* scope) {
    // Callbacks may lengthen the list during the walk, so no iterator or reference into it is
    // kept.
    for (std::size_t i = 0; i < updating_.size(); ++i) {
        Component* component = updating_[i];
        if (!component || !component->running_ || !component->started_ || !(component->type().*takesPart)) continue;
        if (!scope || component->object().IsWithin(*scope)) Call(*component, callback);
    }
}

void World::RunFixedUpdates() { RunPhase(&TypeInfo::updatesFixed, &Component::OnFixedUpdate, nullptr); }

void World::RunUpdates(const Object* scope) {
    std::erase_if(updating_, [](const Ref<Component>& component) {
        // Clearing `listed_` with the removal lets `RefreshRunning` list the component again, at
        // the end, when it next runs.
        if (component) component->listed_ = component->running_;
        return !component || !component->listed_;
    });
    RunPhase(&TypeInfo::updates, &Component::OnUpdate, scope);
}

void World::RunLateUpdates(const Object* scope) { RunPhase(&TypeInfo::updatesLate, &Component::OnLateUpdate, scope); }

void World::DestroyDoomed() {
    // Objects doomed by the callbacks of this loop are destroyed in it too.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (Object* object = doomed_[i]) DestroyNow(*object);
    }
    doomed_.clear();
}

void World::Broadcast(const std::function<void(Component&)>& notify) {
    // Walks a snapshot, so each entry is checked again in case an earlier callback destroyed or
    // deactivated it.
    for (const Ref<Component>& component : root_.GetAllInChildren<Component>()) {
        if (component && component->created_ && component->object().active_) Call(*component, notify);
    }
}

}  // namespace engine
