#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace engine {

/// A picture, or without one a plain colour, in an object's rectangle. A picture with borders is sliced. An object
/// that is given no size takes the picture's.
class Image : public Drawable {
public:
    enum class Fit { Contain, Cover, Stretch, Tile };

    static void Describe(Type<Image>& type);

    void SetNativeSize();

    void OnLoaded() override;
    void Draw(Painter& painter, const Appearance& appearance) override;
    bool Catches(Vec2 point, const Appearance& appearance) const override;

    Sprite sprite;
    Fit fit = Fit::Contain;
    float borderScale = 1;
    float fillAmount = 1;  ///< How much of it shows, from the left.
    Vec2 tileOffset{};     ///< In tiles.
    bool raycastTarget = false;

private:
    Rect Fitted(const Rect& rect) const;
    Rect Filled(const Rect& rect) const;
};

}  // namespace engine
