#pragma once

#include "board/pieces/layered_block.h"
#include "board/pieces/piece_pictures.h"

namespace engine {
class Data;
}

namespace Corvella::Scripts {

/// What a level puts in one cell.
struct LevelBlock {
    LevelBlock() = default;
    LevelBlock(BlocksTypes type, Ref<Object> prefab, Sprite icon, Vec2i size, int color);

    // For a level editor.
    void ChangeLayer();
    std::vector<TexPos> GetTextures() const;
    LevelBlock Clone() const;
    void Rotate() { rotate = !rotate; }
    void Flip() { flip = !flip; }

    BlocksTypes type = BlocksTypes::None;
    Ref<Object> prefab;  ///< The piece or, for `Overlap`, the overlay.
    int color = 0;
    Sprite icon;
    int layer = 0;
    Ref<Object> overlapBlockObject;
    std::vector<TexPos> layers;
    Vec2i size{1, 1};
    EditorIconTypes secondClick = EditorIconTypes::None;
    bool rotate = false;
    bool flip = false;
};

/// An entry of a legend: null is a hole, `{}` a random plain piece.
void Read(const Data& data, LevelBlock& block);

}  // namespace Corvella::Scripts
