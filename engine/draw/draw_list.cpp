/*
 * Flattens an object tree into a sorted list of drawables. `Walk` passes an `Appearance` down by
 * value, so what an object changes reaches its own subtree but not its siblings. `Add` turns the
 * result into sort keys, and `Build` sorts pointers to the items. The purpose decides which
 * objects and drawables take part.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

// The result points into `items_` and holds until the next `Build` on this list.
const std::vector<const DrawList::Item*>& DrawList::Build(const Object& root, Purpose purpose) {
    purpose_ = purpose;
    visited_ = 0;
    items_.clear();
    Walk(root, {});

    // Pointers are taken only after the walk, since a growing `items_` moves its elements.
    sorted_.clear();
    for (const Item& item : items_) sorted_.push_back(&item);
    std::ranges::sort(sorted_, {}, [](const Item* item) {
        // The item's address breaks the remaining ties. The items lie in one array in walk order,
        // so equal keys keep the order of the tree.
        return std::tuple(item->sorting, item->groupIndex, item->orderInGroup, item);
    });
    return sorted_;
}

void DrawList::Walk(const Object& object, const Appearance& parent) {
    Appearance own = parent;
    own.rect = object.RectWithin(parent.rect);
    own.toWorld = parent.toWorld * (purpose_ == Purpose::Drawing ? object.JoltedLocalToParent(parent.rect)
                                                                 : object.LocalToParent(parent.rect));
    const auto forEachVisual = [&object](auto visit) {
        for (const auto& component : object.OwnedComponents()) {
            if (Visual* visual = component->IsEnabled() ? component->AsVisual() : nullptr) visit(*visual);
        }
    };
    // Every visual has its say before any drawable is added, so the order of components on an
    // object does not decide whether a group or clip applies to its drawables.
    forEachVisual([&](Visual& visual) { visual.Enclose(own); });

    if (purpose_ == Purpose::Pointing && own.grouping == Appearance::Grouping::Group) return;

    ++visited_;
    // Outside a group each object takes its own visit number, which gives tree order. A group's
    // root arrives with 0 and takes its number, which its descendants inherit: if the root is
    // visited fifth, all its parts carry 5. Counting from 1 keeps 0 free to mean "not yet
    // numbered".
    if (own.grouping != Appearance::Grouping::Group || own.groupIndex == 0) own.groupIndex = visited_;
    forEachVisual([&](Visual& visual) {
        if (Drawable* drawable = visual.AsDrawable()) Add(*drawable, own);
    });
    for (const auto& child : object.OwnedChildren()) {
        if (Includes(*child, own)) Walk(*child, own);
    }
}

bool DrawList::Includes(const Object& child, const Appearance& parent) const {
    if (child.IsActiveSelf()) return true;
    if (purpose_ != Purpose::Drawing || parent.grouping != Appearance::Grouping::Canvas) return false;
    // An inactive child directly on a canvas is still drawn while its `CanvasGroup` lingers,
    // though the pointer no longer finds it.
    const Ref<CanvasGroup> group = child.Get<CanvasGroup>();
    return group && group->Lingers();
}

void DrawList::Add(Drawable& drawable, const Appearance& appearance) {
    using enum Appearance::Grouping;
    const bool isInvisible = appearance.alpha * drawable.color.a <= 0;
    // Fully transparent drawables are skipped only for drawing; on a canvas they can still catch
    // the pointer.
    if (purpose_ == Purpose::Drawing ? isInvisible : appearance.grouping != Canvas) return;

    const bool sortsItself = appearance.grouping == None || (appearance.grouping == Canvas && drawable.layer);
    const Sorting sorting =
        sortsItself ? Sorting{drawable.layer.value_or(SortingLayer()), drawable.order} : appearance.sorting;
    // Elsewhere `order` is either part of the sorting already or, on a canvas without a layer, has
    // no effect.
    const int orderInGroup = appearance.grouping == Group ? drawable.order : 0;
    items_.push_back({&drawable, appearance, sorting, appearance.groupIndex, orderInGroup});
}

}  // namespace engine
