#pragma once

#include "engine/draw/drawable.h"

namespace engine {

/// Draws its children in tree order at one place in the sorting. The outermost canvas also stands in the world,
/// covering the main camera's view; one inside it just lifts its part to another layer or order.
class Canvas : public Visual {
public:
    /// How many canvas units the screen is wide and high.
    enum class Scaling {
        Expand,       ///< At least 1280 x 720.
        MatchHeight,  ///< 720 high.
        MatchWidth,   ///< 1280 wide.
        Pixels,       ///< One for each pixel.
    };

    static void Describe(Type<Canvas>& type);
    /// Brings every outermost canvas to the camera. The engine does so twice a frame and when the camera zooms.
    static void FitAll();

    void SetScaling(Scaling scaling);
    /// Screen pixels for one canvas unit.
    float ScaleFactor() const;

    void OnCreate() override;
    void Enclose(Appearance& appearance) const override;

    SortingLayer layer;
    int order = 0;

private:
    void Fit();

    Scaling scaling_ = Scaling::Expand;
};

}  // namespace engine
