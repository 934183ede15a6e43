/*
 * Lets an overlay stand between a hit or tap and the piece in the same cell, which it finds by its
 * own index. Taps and, if that piece is explodable, hits are passed down to it; otherwise the
 * overlay removes itself through DestroyObstacle.
 */
#include "board/pieces/overlap_item.h"

#include "board/field.h"
#include "board/pool/object_pooler.h"
#include "board/square.h"
#include "core/sound/sound_base.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void OverlapItem::Describe(Type<OverlapItem>& type) {
    type.Extends<Item>()
        .Field("fixedItem", &OverlapItem::fixedItem)
        .Field("canBeTouch", &OverlapItem::canBeTouch)
        .Field("destroyWithItem", &OverlapItem::destroyWithItem);
}

Ref<Item> OverlapItem::ItemUnder() const { return Field::Instance->items[index]; }

void OverlapItem::OnCreate() {
    Item::OnCreate();
    destroyWithItemAtFirst_ = destroyWithItem;
}

void OverlapItem::OnEnable() {
    Item::OnEnable();
    // Restores the value from creation, so a change made during one use does not carry over to the
    // next.
    destroyWithItem = destroyWithItemAtFirst_;
}

void OverlapItem::ActivateItem() {
    if (const Ref<Item> under = ItemUnder()) under->ActivateItem();
}

void OverlapItem::DestroyItemStart(const Hit&) {
    const Ref<Item> under = ItemUnder();
    if (under && under->explodable) {
        under->DestroyItemStart({});
    } else {
        DestroyObstacle(*this);
    }
}

void OverlapItem::DestroyObstacle(Item& cause) {
    // Once the cell no longer names this overlay, a repeated call does nothing.
    if (overlapItem() != this) return;
    Field& field = *Field::Instance;
    // Both records are cleared before Uncover, so the piece beneath no longer finds an overlay on
    // its cell.
    field.overlapItems[index] = field.squares[index]->overlapItem = nullptr;

    PlaySound(Sound::WaterBubbleLayerDestory, 0.5f);
    if (itemsParticles) ShowDestroyEffect({});
    ReportToTargets();
    if (const Ref<Item> under = ItemUnder()) under->Uncover();
    Item::DestroyObstacle(cause);
    ObjectPooler::Instance->PutBack(object());
}

}  // namespace Corvella::Scripts
