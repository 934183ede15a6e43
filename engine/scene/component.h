#pragma once

#include <functional>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/data/type_info.h"
#include "engine/scene/routine.h"

namespace engine {

class Animation;
class Object;
class Visual;

template <class T>
const TypeInfo& TypeOf();

/// A behaviour or a look of an object.
class Component : public Trackable {
public:
    static void Describe(Type<Component>& type);

    Object& object() const { return *object_; }
    const TypeInfo& type() const { return *type_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return running_; }
    /// Takes this component off its object at once.
    void Remove();

    /// Runs a routine up to its first wait. It ends when the object is deactivated or destroyed, and does not start
    /// on an inactive one.
    Ref<Task> StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch_; }
    /// Calls back later, even if the object is inactive by then, unless this component was destroyed.
    Ref<Task> CallAfter(float seconds, std::function<void()> callback);
    /// Calls a described operation, or starts a described routine, by its name.
    void Invoke(std::string_view operation, const Argument& argument = {});
    Ref<Task> InvokeAfter(float seconds, std::string operation, Argument argument = {});
    /// Tweens of an object. They end when it or this component is destroyed.
    Animation Animate(Object& target);
    Animation Animate(Component& target);
    Animation Animate();

    /// On a template only, when all its fields have been read. Throws `DataError` to reject them.
    virtual void OnLoaded() {}
    /// Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update and after everything loaded with it was created.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After routines and tweens, just before drawing.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    virtual Visual* AsVisual() { return nullptr; }
    /// The address that `type()` expects.
    void* Whole() { return dynamic_cast<void*>(this); }
    /// Changes whenever the component's routines must end.
    unsigned RoutineEpoch() const { return routineEpoch_; }

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    unsigned routineEpoch_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;
};

}  // namespace engine
