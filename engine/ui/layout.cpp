/*
 * Arranges children in two passes: the first groups the active ones into rows and measures them,
 * the second places them from the top down around the centre. Between the two the object may be
 * resized to its content.
 */
#include "engine/ui/layout.h"

#include <span>

#include "engine/data/type.h"

namespace engine {

void Layout::Describe(Type<Layout>& type) {
    type.Field("columns", &Layout::columns)
        .Field("spacing", &Layout::spacing)
        .Field("fitContent", &Layout::fitContent)
        .Field("padding", &Layout::padding);
}

void Layout::Arrange() {
    struct Row {
        std::vector<Object*> children;
        Vec2 size{};
    };
    std::vector<Row> rows;
    Rect area = object().LocalRect();
    for (const auto& child : object().OwnedChildren()) {
        if (!child->IsActiveSelf()) continue;
        // Starting at minus one spacing cancels the one added with the first child: widths 30 and
        // 40 with spacing 10 give -10 + 40 + 50 = 80. A row gets its first child at once, so its
        // count never equals 0 and zero columns means a single row.
        if (rows.empty() || std::ssize(rows.back().children) == columns) rows.push_back({.size = {-spacing.x, 0}});
        Row& row = rows.back();
        row.children.push_back(child.get());
        const Vec2 size = child->RectWithin(area).Size();
        row.size = {row.size.x + spacing.x + size.x, std::max(row.size.y, size.y)};
    }

    Vec2 block{0, -spacing.y};
    for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + spacing.y + row.size.y};
    if (fitContent) {
        object().SetSize(block + 2.f * padding);
        // The resize has changed the rectangle, so it is read again before anything is placed in
        // it.
        area = object().LocalRect();
    }

    const Vec2 middle = area.Center();
    float top = middle.y + block.y / 2;
    for (const Row& row : rows) {
        float left = middle.x - row.size.x / 2;
        for (Object* child : row.children) {
            const Rect rect = child->RectWithin(area);
            // The child's rectangle is relative to its own origin. Subtracting its left edge and
            // its centre puts the rectangle, not the origin, in place, wherever the pivot is.
            child->SetLocalPosition({left - rect.min.x, top - row.size.y / 2 - rect.Center().y});
            left += rect.Size().x + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
}

}  // namespace engine
