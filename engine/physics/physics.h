#pragma once

#include <vector>

#include "engine/base/subsystem.h"
#include "engine/physics/collider.h"

namespace engine {

/// Knows the enabled colliders.
class Physics : public Subsystem<Physics> {
public:
    /// The colliders over a world point, those centred nearest to it first.
    static std::vector<Ref<Collider>> OverlapPoint(Vec2 point);

    void Add(Collider& collider) { colliders_.push_back(&collider); }
    void Remove(Collider& collider) { std::erase(colliders_, &collider); }
    const std::vector<Collider*>& Colliders() const { return colliders_; }

    void SweepTriggers();

private:
    std::vector<Collider*> colliders_;
};

/// Moves its object, and turns it ever more slowly.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);
    void OnFixedUpdate() override;

    Vec2 velocity{};
    float angularVelocity = 0;  ///< Degrees a second.
    float angularDrag = 0.05f;
};

}  // namespace engine
