#pragma once

#include <memory>
#include <vector>

#include "engine/base/subsystem.h"
#include "engine/scene/object.h"

namespace engine {

/// Owns every live object and takes components through their life.
class World : public Subsystem<World> {
public:
    World();

    /// The unnamed parent of the objects at the top of the scene.
    Object& Root() { return root_; }

    /// Destroys the scene, except for the objects kept across scenes.
    void Clear();
    /// Brings the children of a scene's template to life together.
    void Populate(const Object& scene);
    void DestroyAll();

    /// Brings the components of a tree in line with whether it is active now.
    void RefreshActivity(Object& object);
    void RefreshRunning(Component& component);
    /// Creates all of them, then enables all of them.
    void Wake(const std::vector<Ref<Component>>& components);

    void DestroyLater(Ref<Object> object) { doomed_.push_back(object); }
    void DestroyNow(Object& object);
    void Remove(Component& component);

    // The phases of a frame. With a scope, only the components within that object take part.
    void RunStarts(const Object* scope);
    void RunFixedUpdates();
    void RunUpdates(const Object* scope);
    void RunLateUpdates(const Object* scope);
    void DestroyDoomed();
    void FreeDestroyed() { destroyed_.clear(); }

    /// Calls every component that has been created and whose object is active.
    void Broadcast(const std::function<void(Component&)>& notify);

private:
    void Spread(Object& object, bool active, std::vector<Ref<Component>>& affected);
    void RunPhase(bool TypeInfo::*takesPart, void (Component::*callback)(), const Object* scope);
    void Bury(Object& object);

    Object root_{""};
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Object>> doomed_;
    std::vector<std::unique_ptr<Trackable>> destroyed_;
};

}  // namespace engine
