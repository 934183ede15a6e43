#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/subsystem.h"
#include "engine/scene/world.h"

namespace engine {

/// A scene on its way in. Its progress stops at `kLoaded` until it is allowed to replace the active scene.
struct SceneLoad {
    static constexpr float kLoaded = 0.9f;

    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// The active scene, the changing of it, and searches through it. A scene is the template "Scenes/" + its name.
class Scenes : public Subsystem<Scenes> {
public:
    enum class Activation { Allowed, Held };

    static const std::string& Active() { return Get().active_; }
    /// Raised when the new scene's components have been created and enabled.
    static Event<>& OnActiveChanged() { return Get().onActiveChanged_; }

    /// Changes scene at the start of the next frame.
    static void Load(std::string name);
    /// Loads over the next few frames. A later request replaces an earlier one, which then counts as done.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string name, Activation activation = Activation::Allowed);

    /// The active object of that name nearest to the top of the scene.
    static Ref<Object> Find(std::string_view name);
    static std::vector<Ref<Object>> FindTagged(std::string_view tag);

    /// Inactive ones included.
    template <class T>
    static Ref<T> FindComponent() {
        return World::Get().Root().GetInChildren<T>();
    }

    template <class T>
    static std::vector<Ref<T>> FindComponents() {
        return World::Get().Root().GetAllInChildren<T>();
    }

    /// Moves a pending load on. A broken scene throws `DataError` and leaves the active one in place.
    void Step();

private:
    void Activate(const std::string& name, const Object& scene);

    std::string active_;
    std::shared_ptr<SceneLoad> pending_;
    Event<> onActiveChanged_;
};

}  // namespace engine
