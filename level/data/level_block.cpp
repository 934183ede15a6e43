/*
 * Turns a legend entry into the content of one board cell and offers the steps a level editor
 * needs. Read resolves the names of a piece and an overlay to templates and derives the cell's
 * type from which of the two are given. The constructor then takes the layer pictures from the
 * template, and ChangeLayer and GetTextures work on those.
 */
#include "level/data/level_block.h"

#include "board/pieces/overlap_item.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {
namespace {

/// A legend's entry as the file spells it.
struct LegendEntry {
    static void Describe(Type<LegendEntry>& type) {
        type.Field("piece", &LegendEntry::piece)
            .Field("overlay", &LegendEntry::overlay)
            .Field("color", &LegendEntry::color)
            .Field("layer", &LegendEntry::layer)
            .Field("rotate", &LegendEntry::rotate)
            .Field("flip", &LegendEntry::flip);
    }

    std::string piece, overlay;
    int color = 0, layer = 0;
    bool rotate = false, flip = false;
};

template <class Kind>
Ref<Object> BlockTemplate(const std::string& name) {
    // An empty name means that the entry has no such block, which is not an error.
    if (name.empty()) return nullptr;
    const Ref<Object> block = Resources::Template("Blocks/" + name);
    // Checking the component here lets Read use the piece's Item without testing it again.
    if (!block->Get<Kind>()) throw DataError(name + " is not that kind of block");
    return block;
}

}  // namespace

LevelBlock::LevelBlock(BlocksTypes type, Ref<Object> prefab, Sprite icon, Vec2i size, int color)
    : type(type), prefab(prefab), color(color), icon(std::move(icon)), size(size) {
    // A plain cell has no template and keeps the default layers and second click.
    if (!prefab) return;
    if (const auto palette = prefab->Get<IconEditor>()) secondClick = palette->secondClick;
    if (const auto layered = prefab->Get<LayeredBlock>()) layers = layered->GetTextures(color);
}

void LevelBlock::ChangeLayer() {
    // The cycle has two more steps than there are pictures: with 3 pictures, layer runs from 0 to
    // 4 and then back to 0.
    if (!layers.empty()) layer = (layer + 1) % (static_cast<int>(layers.size()) + 2);
}

std::vector<TexPos> LevelBlock::GetTextures() const {
    std::vector<TexPos> textures{{icon}};
    // Layers 0 and 1 show just the icon, and layer 3 adds the first two pictures. The second test
    // stops a layer number that exceeds the pictures.
    for (int i = 0; i < layer - 1 && i < std::ssize(layers); ++i) textures.push_back(layers[i]);
    const Ref<IconEditor> overlay = overlapBlockObject ? overlapBlockObject->Get<IconEditor>() : nullptr;
    if (overlay) textures.push_back({overlay->icon.at(0)});
    return textures;
}

LevelBlock LevelBlock::Clone() const {
    LevelBlock copy = *this;
    // A copy starts again at layer 0 but keeps its overlay, rotation and flip.
    copy.layer = 0;
    return copy;
}

void Read(const Data& data, LevelBlock& block) {
    // The reset comes before the null test, so a null entry leaves a block of type None.
    block = {};
    if (data.IsNull()) return;
    LegendEntry entry;
    Read(data, entry);
    if (entry.color < 0 || entry.color >= Item::kColorCount) throw DataError("there is no such colour");
    const Ref<Object> overlay = BlockTemplate<OverlapItem>(entry.overlay);
    const Ref<Object> piece = BlockTemplate<Item>(entry.piece);
    if (!piece) {
        // An overlay without a piece becomes the cell's own prefab, and with neither the cell is a
        // plain square. The entry's colour, layer, rotation and flip are not used here.
        block = {overlay ? BlocksTypes::Overlap : BlocksTypes::Square, overlay, {}, {1, 1}, 0};
        return;
    }
    // The size comes from the template, not from the file. This assignment replaces the whole
    // block, so the other values have to be set after it.
    block = {BlocksTypes::Item, piece, {}, piece->Get<Item>()->size, entry.color};
    block.overlapBlockObject = overlay;
    block.layer = entry.layer;
    block.rotate = entry.rotate;
    block.flip = entry.flip;
}

}  // namespace Corvella::Scripts
