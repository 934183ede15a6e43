#pragma once

#include <vector>

#include "engine/draw/drawable.h"

namespace engine {

/// The enabled drawables of a tree, from back to front. Drawing reads it forwards and the pointer backwards.
class DrawList {
public:
    struct Item {
        Drawable* drawable;
        Appearance appearance;
        Sorting sorting;
        int groupIndex;
        int orderInGroup;
    };

    /// The pointer sees only what is on a canvas, and no punches or shakes.
    enum class Purpose { Drawing, Pointing };

    const std::vector<const Item*>& Build(const Object& root, Purpose purpose);

private:
    void Walk(const Object& object, const Appearance& parent);
    bool Includes(const Object& child, const Appearance& parent) const;
    void Add(Drawable& drawable, const Appearance& appearance);

    Purpose purpose_ = Purpose::Drawing;
    int visited_ = 0;
    std::vector<Item> items_;
    std::vector<const Item*> sorted_;
};

}  // namespace engine
