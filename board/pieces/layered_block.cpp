/*
 * Keeps a count of remaining layers, shows the matching objects and supplies their pictures.
 */
#include "board/pieces/layered_block.h"

#include "board/pieces/color_component.h"
#include "engine/data/type.h"
#include "engine/draw/sprite_renderer.h"

namespace Corvella::Scripts {

void LayeredBlock::Describe(Type<LayeredBlock>& type) { type.Field("objects", &LayeredBlock::objects); }

void LayeredBlock::ChangeLayer(int change, const std::function<void()>& onNoneLeft) {
    currentLayer += change;
    // The piece's own picture counts as one layer, so 3 layers show objects 0 and 1, and 1 layer
    // shows none of them.
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i < currentLayer - 1);
    // Fires on exactly 0, after the pictures are updated; a change that jumps below 0 does not
    // call it.
    if (onNoneLeft && currentLayer == 0) onNoneLeft();
}

void LayeredBlock::SetColor(int color) {
    for (const Ref<ColorComponent>& part : object().GetAllInChildren<ColorComponent>()) part->SetColor(color);
}

std::vector<TexPos> LayeredBlock::GetTextures(int color) const {
    std::vector<TexPos> textures;
    for (const Ref<Object>& layer : objects) {
        const Ref<ColorComponent> colors = layer->Get<ColorComponent>();
        const Affine toWorld = layer->LocalToWorld();
        // The angle is that of the layer's x axis in the world; pos keeps its default of zero.
        textures.push_back({.Texture2D = colors ? colors->SpriteOf(color) : layer->Get<SpriteRenderer>()->sprite,
                            .scale = toWorld.Scale(),
                            .rotation = Degrees(std::atan2(toWorld.x.y, toWorld.x.x))});
    }
    return textures;
}

}  // namespace Corvella::Scripts
