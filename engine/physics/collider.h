#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

/// For a component beside either of two colliders, at least one of them a trigger.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};

/// An upright box in the world with a round margin: a plain box has no margin, and a circle nothing but.
struct Shape {
    Rect box;
    float radius = 0;

    bool Touches(const Shape& other) const;
    bool operator==(const Shape&) const = default;
};

/// The shape by which an object is pressed and touched. A trigger is swept over all that it moved or grew since the
/// last fixed step, and once more as it is disabled or destroyed.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    virtual Shape WorldShape() const = 0;
    /// Reports the contacts along the way that a trigger has come. The engine calls it.
    void Sweep();

    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger = false;
    Vec2 offset{};

private:
    struct Candidate {
        Ref<Collider> collider;
        Shape shape;
    };

    std::vector<Candidate> CandidatesWithin(const Shape& reach) const;
    void Probe(const Shape& shape, const std::vector<Candidate>& candidates);
    void Report(void (TriggerHandler::*callback)(Collider&), Collider& other);

    std::optional<Shape> swept_;
    std::vector<Ref<Collider>> touching_;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    Shape WorldShape() const override;

    Vec2 size{1, 1};
};

class CircleCollider : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);
    Shape WorldShape() const override;

    float radius = 0.5f;
};

}  // namespace engine
