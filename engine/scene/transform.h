#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

/// The rectangle of an interface object.
struct Frame {
    Rect anchors{{.5, .5}, {.5, .5}};  ///< Fractions of the parent's rectangle.
    Vec2 pivot{.5, .5};                ///< Where the object's position lies in its own rectangle.
    Vec2 size{};                       ///< Added to the span between the anchors.
};

/// A displacement of the picture alone: positions, colliders and taps do not see it.
struct Jolt {
    Vec2 offset{};
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// Where an object stands in its parent, y up. Rotations are in degrees, anticlockwise.
class Transform {
public:
    /// Relative to the anchors; the same as the local position for an object without a frame.
    Vec2 AnchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vec2 position) { position_ = position; }

    /// Relative to the parent's position.
    Vec2 LocalPosition() const { return position_ + AnchorPoint(ParentRect()); }
    void SetLocalPosition(Vec2 position) { position_ = position - AnchorPoint(ParentRect()); }
    void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }

    /// In the world.
    Vec2 Position() const { return ParentToWorld()(LocalPosition()); }
    void SetPosition(Vec2 position) { SetLocalPosition(ParentToWorld().Inverse()(position)); }

    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees) { rotation_ = degrees; }
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) { scale_ = scale; }
    void SetLocalScale(float scale) { scale_ = Vec2(scale); }

    Affine LocalToWorld() const { return ParentToWorld() * LocalToParent(ParentRect()); }
    Affine ParentToWorld() const { return parent_ ? parent_->LocalToWorld() : Affine{}; }

    Frame& EditFrame() { return frame_ ? *frame_ : frame_.emplace(); }
    Rect LocalRect() const { return RectWithin(ParentRect()); }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size) { EditFrame().size += size - Size(); }

    // For walks down the tree, which know the parent's rectangle already.
    Rect RectWithin(const Rect& parent) const;
    Affine LocalToParent(const Rect& parent) const;
    Affine JoltedLocalToParent(const Rect& parent) const;

    Jolt jolt;

protected:
    void CopyPlacement(const Transform& other);

    Transform* parent_ = nullptr;

private:
    Rect ParentRect() const { return frame_ && parent_ ? parent_->LocalRect() : Rect{}; }
    Vec2 AnchorPoint(const Rect& parent) const {
        return frame_ ? parent.PointAt(frame_->anchors.PointAt(frame_->pivot)) : Vec2{};
    }

    Vec2 position_{};
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    std::optional<Frame> frame_;
};

}  // namespace engine
