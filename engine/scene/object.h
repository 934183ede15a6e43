#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// What stays the same when an object changes its parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// A named place in a scene or template. It owns its components and its children.
class Object final : public Trackable, public Transform {
public:
    explicit Object(std::string name) : name_(std::move(name)) {}
    static void Describe(Type<Object>& type);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// The names from the top of the scene or template down to this object.
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, in a scene, under active parents.
    bool IsActive() const { return active_; }
    /// Creates and enables, or disables, the components concerned before it returns.
    void SetActive(bool active);
    bool IsTemplate() const;

    /// Empty at the top of a scene.
    Ref<Object> Parent() const;
    /// Null is the top of the scene.
    void SetParent(Object* parent, Keep keep = Keep::LocalPlacement);
    bool IsWithin(const Object& ancestor) const;
    /// Moves behind its siblings in the tree, and so in front of them on a canvas.
    void SetAsLastSibling();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Empty when there are not that many.
    Ref<Object> Child(int index) const;
    /// The children of this moment.
    std::vector<Ref<Object>> Children() const;

    /// A child, or a path of children such as "Panel/Title".
    Ref<Object> Find(std::string_view path) const;
    /// A path that may begin anywhere: it is looked for at and below this object, level by level, then likewise
    /// from each of its parents. "." is this object.
    Ref<Object> FindNearest(std::string_view path);
    /// The first match among this object and its descendants, level by level.
    Object* FindIf(const std::function<bool(Object&)>& matches);

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return {match, *component};
        }
        return nullptr;
    }

    /// Every component that is a `T`, which may be an interface.
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        Collect(matches, false);
        return matches;
    }

    /// On this object and below it, inactive ones included, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> matches;
        Collect(matches, true);
        return matches;
    }

    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> match = Get<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->GetInChildren<T>();
        return match;
    }

    /// On this object or above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> match = Get<T>();
        return match || !Parent() ? match : Parent()->GetInParents<T>();
    }

    Component* Get(const TypeInfo& type) const;

    template <class T>
    Ref<T> Add() {
        return &static_cast<T&>(Add(TypeOf<T>()));
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }

    Component& Add(const TypeInfo& type);

    /// At the end of this frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Before the call returns. Safe from inside the object's own code, as its memory lasts out the frame.
    void DestroyNow();
    /// Moves to the top of the scene and survives scene changes from now on.
    void KeepAcrossScenes();

    // For the engine's own walks, during which the tree does not change.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components_; }
    /// Takes a child without activating it.
    Object& Adopt(std::unique_ptr<Object> child);
    /// An inactive copy of the whole tree, in which references to its own parts lead to their copies.
    std::unique_ptr<Object> Copy() const;

private:
    friend class World;

    template <class T>
    void Collect(std::vector<Ref<T>>& matches, bool deep) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match, *component);
        }
        for (std::size_t i = 0; deep && i < children_.size(); ++i) children_[i]->Collect(matches, true);
    }

    Object* Holder() const { return static_cast<Object*>(parent_); }
    std::unique_ptr<Object> Detach();
    std::unique_ptr<Object> CopyShape(Counterparts& counterparts) const;
    void CopyFields(const Object& original, const Counterparts& counterparts);

    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool persistent_ = false;
    bool destroying_ = false;
};

/// Copies a template or a live object into the scene. `prepare` runs before any component of the copy is created.
Ref<Object> Instantiate(const Object& original, Object* parent = nullptr,
                        const std::function<void(Object&)>& prepare = {});

/// Copies the component's object and returns the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Object* parent = nullptr) {
    return Instantiate(original.object(), parent)->template Get<T>();
}

Ref<Object> CreateObject(std::string name, Object* parent = nullptr);

}  // namespace engine
