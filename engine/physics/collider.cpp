/*
 * Finds what a trigger met on its way since its last sweep and tells the handlers on both sides.
 * Sweep lists the colliders within reach, then probes shapes between the old and the new one;
 * Probe compares each result with touching_ to find exits and enters. Handlers may move, disable
 * or destroy colliders in the midst of this, so references are checked again before use.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/base/guard.h"
#include "engine/data/type.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

Shape Between(const Shape& from, const Shape& to, float t) {
    return {{Lerp(from.box.min, to.box.min, t), Lerp(from.box.max, to.box.max, t)}, Lerp(from.radius, to.radius, t)};
}

}  // namespace

// The gap on an axis is zero where the boxes overlap. Two circles of radius 0.5 whose centres lie
// (0.6, 0.8) apart have a gap of length 1 and just touch.
bool Shape::Touches(const Shape& other) const {
    const Vec2 gap = Max(Max(box.min - other.box.max, other.box.min - box.max), {});
    return Length(gap) <= radius + other.radius;
}

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Field("offset", &Collider::offset);
}

void Collider::OnEnable() {
    Physics::Get().Add(*this);
    // Starts from the present place, so that nothing is reported for where it was while disabled.
    if (isTrigger) swept_ = WorldShape();
}

void Collider::OnDisable() {
    // The last stretch is swept while the collider is still listed. Contacts that remain after it
    // are dropped without an exit.
    if (swept_) Sweep();
    swept_.reset();
    touching_.clear();
    Physics::Get().Remove(*this);
}

void Collider::Sweep() {
    // No collider in the game is as thin as a stride.
    constexpr float kStride = 0.2f;
    constexpr int kMostStrides = 500;

    const Shape to = WorldShape();
    // A trigger without an earlier shape, such as one made a trigger while enabled, is swept on
    // the spot.
    const Shape from = std::exchange(swept_, to).value_or(to);
    const auto candidates = CandidatesWithin({from.box.Union(to.box), std::max(from.radius, to.radius)});
    const float travel = Distance(from.box.min, to.box.min) + Distance(from.box.Size(), to.box.Size()) +
                         std::abs(to.radius - from.radius);
    // At least 1, so the division below holds even without travel. A travel of 0.5 gives 3.5, cut
    // to 3 strides; at the cap the strides grow longer instead.
    const int strides = static_cast<int>(std::min(travel / kStride + 1, float{kMostStrides}));

    // Only contacts from earlier sweeps that still hold at the end get a stay; new ones enter
    // below. The loop runs on a copy, as a handler that disables this collider clears touching_.
    for (const Ref<Collider>& other : std::vector(touching_)) {
        if (other && other->IsRunning() && other->WorldShape().Touches(to))
            Report(&TriggerHandler::OnTriggerStay, *other);
    }
    // A handler that disables this collider empties swept_, which ends the sweep.
    for (int stride = 0; stride <= strides && swept_; ++stride) {
        Probe(Between(from, to, static_cast<float>(stride) / static_cast<float>(strides)), candidates);
    }
}

std::vector<Collider::Candidate> Collider::CandidatesWithin(const Shape& reach) const {
    std::vector<Candidate> candidates;
    for (Collider* other : Physics::Get().Colliders()) {
        const Shape shape = other->WorldShape();
        if (&other->object() != &object() && shape.Touches(reach)) candidates.push_back({other, shape});
    }
    // Those met in one stride are met by place, so that the order does not hang on when they were enabled.
    std::ranges::stable_sort(candidates, {}, [&](const Candidate& each) {
        return std::pair(each.shape.box.Center().x, each.shape.box.Center().y);
    });
    return candidates;
}

void Collider::Probe(const Shape& shape, const std::vector<Candidate>& candidates) {
    std::vector<Ref<Collider>> touched;
    for (const auto& [other, otherShape] : candidates) {
        // A handler may have sent it elsewhere since the candidates were listed.
        if (other && other->IsRunning() && otherShape.Touches(shape) && other->WorldShape().Touches(shape)) {
            touched.push_back(other);
        }
    }
    // Stored before any handler runs, so that a sweep started from within one compares with the
    // new contacts.
    const std::vector<Ref<Collider>> before = std::exchange(touching_, touched);
    const auto isIn = [](const auto& list, Ref<Collider> each) { return std::ranges::count(list, each) > 0; };
    for (const Ref<Collider>& other : before) {
        if (other && other->IsRunning() && !isIn(touched, other)) Report(&TriggerHandler::OnTriggerExit, *other);
    }
    for (const Ref<Collider>& other : touched) {
        if (other && other->IsRunning() && !isIn(before, other)) Report(&TriggerHandler::OnTriggerEnter, *other);
    }
}

/// Another trigger hears of the contact in its own sweep.
void Collider::Report(void (TriggerHandler::*callback)(Collider&), Collider& other) {
    const auto tell = [callback](Collider& listener, Collider& about) {
        for (const Ref<TriggerHandler>& handler : listener.object().GetAll<TriggerHandler>()) {
            if (handler) Guard([&] { (handler->*callback)(about); });
        }
    };
    tell(*this, other);
    // A plain collider has no sweep of its own, so its handlers are told here.
    if (!other.isTrigger) tell(other, *this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Extends<Collider>().Field("size", &BoxCollider::size); }

// A turned box becomes the upright box around it: a unit square at 45 degrees is about 1.41 wide.
Shape BoxCollider::WorldShape() const { return {object().LocalToWorld().Bounds(Rect::Around(offset, size))}; }

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Extends<Collider>().Field("radius", &CircleCollider::radius);
}

Shape CircleCollider::WorldShape() const {
    const Affine toWorld = object().LocalToWorld();
    // Only the x scale counts, so the shape stays round under an uneven scale.
    return {Rect::At(toWorld(offset), {}), radius * toWorld.Scale().x};
}

}  // namespace engine
