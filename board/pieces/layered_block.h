#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

/// One picture of a cell as an editor would stack them.
struct TexPos {
    Sprite Texture2D;
    Vec2 pos{};
    Vec2 scale{1, 1};
    float rotation = 0;
};

/// Makes a piece take one hit for each of its layers.
class LayeredBlock : public Component {
public:
    static void Describe(Type<LayeredBlock>& type);

    void ChangeLayer(int change, const std::function<void()>& onNoneLeft = {});
    bool AnyLayersExist() const { return currentLayer > 0; }
    void SetColor(int color);
    std::vector<TexPos> GetTextures(int color) const;

    std::vector<Ref<Object>> objects;  ///< The outermost last. The piece's own picture is the innermost layer.
    int currentLayer = 0;              ///< The hits still needed.
};

}  // namespace Corvella::Scripts
