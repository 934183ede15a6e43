#pragma once

#include <span>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

namespace ColorGenerator {

/// Draws a colour by weight or, in a level with relief, deals runs of one colour.
int GenColor(std::span<const float> weights);
/// The first colour from `first` on, wrapping round, with more than the given weight.
std::optional<int> FirstColorFrom(std::span<const float> weights, int first, float heavierThan);

}  // namespace ColorGenerator

/// The colour of a piece, or of a part of one, and the picture that shows it.
class ColorComponent : public Component {
public:
    static void Describe(Type<ColorComponent>& type);

    void OnCreate() override;
    void OnEnable() override;

    const Sprite& SpriteOf(int color) const;
    void SetColor(int value);
    /// Draws a colour for this component and those below it.
    void RandomizeColor();

    int color = 0;
    std::vector<Sprite> Sprites;
    Event<int> OnColorChanged;
    Ref<SpriteRenderer> spriteRenderer;  ///< That of its own object when not given.
    bool RandomColorOnAwake = true;

private:
    std::vector<Ref<ColorComponent>> colorComponents;
};

}  // namespace Corvella::Scripts
