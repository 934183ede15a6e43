/*
 * Registers the palette and target pictures of pieces, translates a tile's picture for the
 * targets, and fades falling pieces in at the top of the board.
 */
#include "board/pieces/piece_pictures.h"

#include "board/field.h"
#include "board/pieces/item.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void IconEditor::Describe(Type<IconEditor>& type) {
    type.Field("icon", &IconEditor::icon)
        .Field("type", &IconEditor::type)
        .Field("secondClick", &IconEditor::secondClick)
        .Field("order", &IconEditor::order);
}

void ItemTargetSpriteMapper::Describe(Type<ItemTargetSpriteMapper>& type) {
    type.Field("TileSprites", &ItemTargetSpriteMapper::TileSprites)
        .Field("TargetSprites", &ItemTargetSpriteMapper::TargetSprites);
}

Sprite ItemTargetSpriteMapper::GetMappedSpriteIfAnay(const Sprite& sprite) const {
    const auto match = std::ranges::find(TileSprites, sprite);
    // The two lists are paired by position, so TargetSprites must be at least as long as
    // TileSprites. An unlisted picture is returned unchanged.
    return match == TileSprites.end() ? sprite : TargetSprites.at(match - TileSprites.begin());
}

void EntryFade::OnCreate() { item_ = object().Get<Item>(); }

void EntryFade::Enclose(Appearance& appearance) const {
    constexpr float kFadeHeight = 0.6f;
    if (!item_->falling) return;
    const float aboveEdge = appearance.toWorld.origin.y - Field::Instance->worldRect.max.y;
    // The fade is centred on the edge: alpha is multiplied by 0 from 0.3 above it, by 0.5 on it,
    // and by 1 from 0.3 below.
    appearance.alpha *= Clamp01(0.5f - aboveEdge / kFadeHeight);
}

}  // namespace Corvella::Scripts
