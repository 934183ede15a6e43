/*
 * Describes the data fields of drawables and sorting groups, and lets a group replace the sorting
 * its subtree inherits.
 */
#include "engine/draw/drawable.h"

#include "engine/data/type.h"

namespace engine {

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("color", &Drawable::color)
        .Field("layer", &Drawable::layer)
        .Field("order", &Drawable::order)
        .Field("additive", &Drawable::additive);
}

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Field("layer", &SortingGroup::layer).Field("order", &SortingGroup::order);
}

void SortingGroup::Enclose(Appearance& appearance) const {
    appearance.grouping = Appearance::Grouping::Group;
    appearance.sorting = {layer, order};
    // Zero asks `DrawList::Walk` to number this group anew, so a nested group does not share the
    // outer one's index.
    appearance.groupIndex = 0;
}

}  // namespace engine
