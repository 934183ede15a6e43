#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace engine {

/// A picture, or without one a plain colour, in an object's rectangle. A picture with borders is sliced. An object
/// that is given no size takes the picture's.
class Image : public Drawable {
public:
    enum class Fit { Contain, Cover, Stretch, Tile };
    /// The side from which `fillAmount` of it shows.
    enum class FillFrom { Left, Right, Bottom, Top };

    static void Describe(Type<Image>& type);

    void SetNativeSize();

    void OnLoaded() override;
    void Draw(Painter& painter, const Appearance& appearance) override;
    bool Catches(Vec2 point, const Appearance& appearance) const override;

    Sprite sprite;
    Fit fit = Fit::Contain;
    float borderScale = 1;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    Vec2 tileOffset{};  ///< In tiles.
    bool raycastTarget = false;

private:
    Rect Fitted(const Rect& rect) const;
    Rect Filled(const Rect& rect) const;
};

}  // namespace engine
