/*
 * Keeps the tree of objects, in which each holder owns its children, and the components on them.
 * Moves within the tree pass ownership from Detach to Adopt, and World is then told to refresh
 * activity where the holder changed. Instantiate copies a whole subtree in two passes, hangs it
 * into the tree and only then lets it become active.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace engine {

void Object::Describe(Type<Object>& type) {
    type.Operation("SetActive", &Object::SetActive).Operation("Destroy", &Object::Destroy);
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name_ : name_; }

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().RefreshActivity(*this);
}

// A fresh copy also counts as a template until it is adopted somewhere under the root.
bool Object::IsTemplate() const { return !IsWithin(World::Get().Root()); }

// The root is hidden from callers, so its children seem to have no parent and their paths start
// with their own names.
Ref<Object> Object::Parent() const { return Holder() == &World::Get().Root() ? nullptr : Holder(); }

void Object::SetParent(Object* parent, Keep keep) {
    Object& holder = parent ? *parent : World::Get().Root();
    // An unchanged holder or an object being destroyed is passed over in silence. A move under
    // itself, or of something without a holder, throws.
    if (&holder == Holder() || destroying_) return;
    if (holder.IsWithin(*this) || !Holder()) throw std::logic_error(Path() + " cannot be put under " + holder.Path());

    // Must be read before the move, as it depends on the old holder.
    const Affine before = LocalToWorld();
    holder.Adopt(Detach());
    if (keep == Keep::WorldPlacement) {
        const Affine local = ParentToWorld().Inverse() * before;
        SetLocalPosition(local.origin);
        SetLocalRotation(Degrees(std::atan2(local.x.y, local.x.x)));
        // The turn comes from the x axis alone, so mirroring goes into y. Axes (-1, 0) and (0, 1)
        // become a turn of 180 degrees with scale (1, -1).
        SetLocalScale(local.Scale() * Vec2{1, local.Determinant() < 0 ? -1 : 1});
    }
    World::Get().RefreshActivity(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (Holder() && Holder()->IsWithin(ancestor));
}

void Object::SetAsLastSibling() {
    // The holder is fetched first because Detach clears parent_. Adopt appends, which makes this
    // the last sibling.
    if (Object* holder = Holder()) holder->Adopt(Detach());
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::string_view name = path.substr(0, path.find('/'));
    // Only the first child of that name is followed; a namesake after it is not tried if the rest
    // of the path fails.
    const auto child = std::ranges::find_if(children_, [name](const auto& each) { return each->name_ == name; });
    if (child == children_.end()) return nullptr;
    return name.size() == path.size() ? Ref(child->get()) : (*child)->Find(path.substr(name.size() + 1));
}

Ref<Object> Object::FindNearest(std::string_view path) {
    if (path == ".") return this;
    // Each round widens the search to the next holder's whole subtree, so a match close by wins
    // over one further up. The scope's own name is tried only after everything below it.
    for (Object* scope = this; scope; scope = scope->Holder()) {
        if (Object* start = scope->FindIf([path](Object& each) { return each.Find(path) != nullptr; })) {
            return start->Find(path);
        }
        if (scope->name_ == path) return scope;
    }
    return nullptr;
}

Object* Object::FindIf(const std::function<bool(Object&)>& matches) {
    std::vector<Object*> queue{this};
    // Breadth first, starting with this object. It goes by index because push_back may move the
    // queue's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (matches(*queue[i])) return queue[i];
        for (const auto& child : queue[i]->children_) queue.push_back(child.get());
    }
    return nullptr;
}

Component* Object::Get(const TypeInfo& type) const {
    const auto match = std::ranges::find_if(components_, [&type](const auto& each) { return each->type().IsA(type); });
    return match == components_.end() ? nullptr : match->get();
}

Component& Object::Add(const TypeInfo& type) {
    Component& component = *components_.emplace_back(type.create());
    // Both must be set before Wake, since the component's own methods reach its object and type
    // through them.
    component.object_ = this;
    component.type_ = &type;
    if (active_) World::Get().Wake({&component});
    return component;
}

void Object::Destroy() { World::Get().DestroyLater(this); }

void Object::DestroyAfter(float seconds) {
    // The object owns the delay, so the callback does not outlive the this it captures.
    Tween::Delay(*this, seconds).Then([this] { Destroy(); });
}

void Object::DestroyNow() { World::Get().DestroyNow(*this); }

void Object::KeepAcrossScenes() {
    SetParent(nullptr, Keep::WorldPlacement);
    persistent_ = true;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Holder()->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Taken out before the erase, which would otherwise destroy this object. The caller must keep
    // the result for the same reason.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

std::unique_ptr<Object> Object::Copy() const {
    Counterparts counterparts;
    // The shape of the whole subtree comes first, so that a reference to any object or component
    // in it already has its counterpart when fields are copied.
    std::unique_ptr<Object> copy = CopyShape(counterparts);
    copy->CopyFields(*this, counterparts);
    return copy;
}

std::unique_ptr<Object> Object::CopyShape(Counterparts& counterparts) const {
    auto copy = std::make_unique<Object>(name_);
    copy->tag_ = tag_;
    copy->activeSelf_ = activeSelf_;
    copy->CopyPlacement(*this);
    counterparts.Add(*this, *copy);
    for (const auto& component : components_) counterparts.Add(*component, copy->Add(component->type()));
    for (const auto& child : children_) copy->Adopt(child->CopyShape(counterparts));
    return copy;
}

void Object::CopyFields(const Object& original, const Counterparts& counterparts) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Pairs by index, which holds because CopyShape adds components and children in the
        // original's order.
        components_[i]->type().Copy(components_[i]->Whole(), original.components_[i]->Whole(), counterparts);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->CopyFields(*original.children_[i], counterparts);
}

Ref<Object> Instantiate(const Object& original, Object* parent, const std::function<void(Object&)>& prepare) {
    Object& copy = (parent ? *parent : World::Get().Root()).Adopt(original.Copy());
    // Runs with fields and parent in place but before activity is refreshed, so changes made here
    // come before that.
    if (prepare) prepare(copy);
    World::Get().RefreshActivity(copy);
    return &copy;
}

// The temporary serves as the original and is gone after the call; only its copy stays in the
// tree.
Ref<Object> CreateObject(std::string name, Object* parent) { return Instantiate(Object(std::move(name)), parent); }

}  // namespace engine
