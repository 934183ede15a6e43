#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/draw/sorting.h"
#include "engine/scene/component.h"

namespace engine {

class Drawable;
class Painter;

/// How an object appears, as the walk down the tree has worked it out. Its children start from the same.
struct Appearance {
    enum class Grouping { None, Canvas, Group };

    Affine toWorld;
    Rect rect;
    float alpha = 1;
    std::optional<Rect> clip;  ///< In the world.
    bool takesPointer = true;
    Grouping grouping = Grouping::None;
    Sorting sorting;     ///< Of the canvas or group.
    int groupIndex = 0;  ///< Keeps the parts of one group together among equal sortings.
};

/// A component that has a say in how its object and that object's children are drawn and hit.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }
    virtual Drawable* AsDrawable() { return nullptr; }
    virtual void Enclose(Appearance& /*appearance*/) const {}
};

/// Something in the drawing order. On a canvas that is the order of the tree, unless it names a layer of its own.
class Drawable : public Visual {
public:
    static void Describe(Type<Drawable>& type);

    Drawable* AsDrawable() final { return this; }
    virtual void Draw(Painter& /*painter*/, const Appearance& /*appearance*/) {}
    /// Whether it stops the pointer at a point of its own space.
    virtual bool Catches(Vec2 /*point*/, const Appearance& /*appearance*/) const { return false; }

    Color color;
    std::optional<SortingLayer> layer;
    int order = 0;
    bool additive = false;
    /// Where a bright band crosses a picture, from 0 (not yet on it) to 1 (gone by).
    float shine = 0;
};

/// Sorts everything below it as one, and within that by order.
class SortingGroup : public Visual {
public:
    static void Describe(Type<SortingGroup>& type);
    void Enclose(Appearance& appearance) const override;

    SortingLayer layer;
    int order = 0;
};

}  // namespace engine
