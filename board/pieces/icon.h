#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

class ColorComponent;
class Item;

/// One hint, in each colour. Empty for no hint.
struct SpriteIcon {
    static void Describe(Type<SpriteIcon>& type);

    std::vector<Sprite> _sprites;
};

/// Shows on a plain tile which bonus a tap on its group would make.
class Icon : public Component {
public:
    static void Describe(Type<Icon>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetIcon(int number);
    void OnColorChanged(int value);
    void SetLayer(int layer);
    void UpdateIcon();
    int GetColorNumber() const { return color; }

    std::vector<SpriteIcon> sprites;  ///< By bonus number.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ColorComponent> colorComponent;
    int iconNum = 0;
    int color = 0;
    Ref<Item> item;
};

}  // namespace Corvella::Scripts
