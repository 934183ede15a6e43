/*
 * Sizes and places the outermost canvases so that they cover the main camera's view. OnCreate
 * lists a canvas only if none is above it, and FitAll drops null entries before it refits the
 * rest.
 */
#include "engine/ui/canvas.h"

#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> outermost;

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("layer", &Canvas::layer).Field("order", &Canvas::order).Field("scaling", &Canvas::scaling_);
}

void Canvas::FitAll() {
    std::erase(outermost, nullptr);
    for (const Ref<Canvas>& canvas : outermost) canvas->Fit();
}

void Canvas::SetScaling(Scaling scaling) {
    scaling_ = scaling;
    FitAll();
}

float Canvas::ScaleFactor() const {
    // On a 2560 x 1080 screen the ratios to 1280 x 720 are 2 and 1.5. Expand takes 1.5, so the
    // canvas is about 1707 x 720 and neither side falls below the reference.
    const Vec2 ratio = Screen::Size() / Screen::kReference;
    switch (scaling_) {
        case Scaling::Expand: return std::min(ratio.x, ratio.y);
        case Scaling::MatchHeight: return ratio.y;
        case Scaling::MatchWidth: return ratio.x;
        case Scaling::Pixels: break;
    }
    return 1;
}

void Canvas::OnCreate() {
    if (object().Parent() && object().Parent()->GetInParents<Canvas>()) return;
    outermost.emplace_back(this);
    Fit();
}

void Canvas::Fit() {
    const Rect view = Camera::MainView();
    const Vec2 size = Screen::Size() / ScaleFactor();
    object().EditFrame() = {.size = size};
    object().SetPosition(view.Center());
    // Divides out the parent's scale, which is applied again on the way to the world.
    object().SetLocalScale(view.Size() / size / object().ParentToWorld().Scale());
}

void Canvas::Enclose(Appearance& appearance) const {
    appearance.grouping = Appearance::Grouping::Canvas;
    appearance.sorting = {layer, order};
}

}  // namespace engine
