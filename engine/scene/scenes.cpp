/*
 * Changes scenes through a single pending request, which each `Step` moves on until it may be
 * activated. The template is fetched before anything is cleared, so a failure there leaves the
 * world as it was.
 */
#include "engine/scene/scenes.h"

#include <utility>

#include "engine/data/resources.h"

namespace engine {

// Skips the gradual progress, so the next `Step` activates the scene.
void Scenes::Load(std::string name) { LoadInBackground(std::move(name))->progress = SceneLoad::kLoaded; }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name, Activation activation) {
    std::shared_ptr<SceneLoad>& pending = Get().pending_;
    if (pending) pending->isDone = true;
    pending = std::make_shared<SceneLoad>(std::move(name), activation == Activation::Allowed);
    return pending;
}

Ref<Object> Scenes::Find(std::string_view name) {
    return World::Get().Root().FindIf([name](Object& object) { return object.IsActive() && object.Name() == name; });
}

std::vector<Ref<Object>> Scenes::FindTagged(std::string_view tag) {
    std::vector<Ref<Object>> tagged;
    World::Get().Root().FindIf([&](Object& object) {
        if (object.IsActive() && object.Tag() == tag) tagged.emplace_back(&object);
        // Never matching makes the search visit the whole tree.
        return false;
    });
    return tagged;
}

void Scenes::Step() {
    constexpr float kProgressPerFrame = 0.15f;
    if (!pending_) return;

    // Emptied first, so that a scene that throws is not tried again and a load requested during
    // activation stays pending.
    const std::shared_ptr<SceneLoad> load = std::exchange(pending_, nullptr);
    const Ref<Object> scene = Resources::Template("Scenes/" + load->name);
    if (load->progress < SceneLoad::kLoaded || !load->allowActivation) {
        // From 0, six steps of 0.15 reach 0.9; the seventh activates the scene if allowed.
        load->progress = std::min(load->progress + kProgressPerFrame, SceneLoad::kLoaded);
        pending_ = load;
        return;
    }
    Activate(load->name, *scene);
    load->progress = 1;
    load->isDone = true;
}

void Scenes::Activate(const std::string& name, const Object& scene) {
    World::Get().Clear();
    Resources::ReleaseUnusedPictures();
    // Set before `Populate`, so the new components already see the new name in `OnCreate`.
    active_ = name;
    World::Get().Populate(scene);
    onActiveChanged_();
}

}  // namespace engine
