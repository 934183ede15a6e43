/*
 * Keeps the list of enabled colliders, answers which of them lie over a point, and sets off the
 * sweeps of triggers. It also moves rigid bodies by their velocities, one fixed step at a time.
 */
#include "engine/physics/physics.h"

#include "engine/base/time.h"
#include "engine/data/type.h"

namespace engine {

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point) {
    std::vector<Ref<Collider>> hits;
    for (Collider* collider : Get().colliders_) {
        if (collider->WorldShape().Touches({Rect::At(point, {})})) hits.emplace_back(collider);
    }
    std::ranges::stable_sort(hits, {},
                             [=](Ref<Collider> hit) { return Distance(hit->WorldShape().box.Center(), point); });
    return hits;
}

void Physics::SweepTriggers() {
    // A copy of references, since handlers called during a sweep may enable or disable colliders
    // and so change colliders_.
    std::vector<Ref<Collider>> triggers;
    for (Collider* collider : colliders_) {
        if (collider->isTrigger) triggers.emplace_back(collider);
    }
    for (const Ref<Collider>& trigger : triggers) {
        if (trigger && trigger->IsRunning()) trigger->Sweep();
    }
}

void RigidBody::Describe(Type<RigidBody>& type) { type.Field("angularDrag", &RigidBody::angularDrag); }

void RigidBody::OnFixedUpdate() {
    object().SetAnchoredPosition(object().AnchoredPosition() + velocity * Time::kFixedStep);
    // Dividing slows the turn without reversing it, for any drag from zero up: a drag times step
    // of 0.25 takes 100 to 80.
    angularVelocity /= 1 + angularDrag * Time::kFixedStep;
    object().SetLocalRotation(std::fmod(object().LocalRotation() + angularVelocity * Time::kFixedStep, 360.f));
}

}  // namespace engine
