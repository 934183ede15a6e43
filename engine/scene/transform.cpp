/*
 * Derives an object's rectangle and its mapping to the parent from its placement and optional
 * frame.
 */
#include "engine/scene/transform.h"

namespace engine {

Rect Transform::RectWithin(const Rect& parent) const {
    if (!frame_) return {};
    // Anchors from 0 to 1 in a parent 200 wide, with a size of -20, give a width of 180; a pivot
    // of 0.5 then puts the left edge at -90.
    const Vec2 size = parent.Size() * frame_->anchors.Size() + frame_->size;
    return Rect::At(-frame_->pivot * size, size);
}

Affine Transform::LocalToParent(const Rect& parent) const {
    return Affine::From(position_ + AnchorPoint(parent), rotation_, scale_);
}

Affine Transform::JoltedLocalToParent(const Rect& parent) const {
    return Affine::From(position_ + AnchorPoint(parent) + jolt.offset, rotation_ + jolt.rotation, scale_ * jolt.scale);
}

void Transform::CopyPlacement(const Transform& other) {
    position_ = other.position_;
    rotation_ = other.rotation_;
    scale_ = other.scale_;
    frame_ = other.frame_;
}

}  // namespace engine
