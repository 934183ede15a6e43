/*
 * Converts between world, viewport and screen positions for an orthographic camera, deriving the
 * view afresh from the object's position on each request. Changing the size or enabling a camera
 * refits the canvases.
 */
#include "engine/draw/camera.h"

#include "engine/data/type.h"
#include "engine/draw/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// `size` is half the height: 3.6 at an aspect of 16:9 gives a view 12.8 wide and 7.2 high.
Rect ViewAround(Vec2 center, float size) { return Rect::Around(center, 2 * size * Vec2{Screen::Aspect(), 1}); }

}  // namespace

void Camera::Describe(Type<Camera>& type) { type.Field("size", &Camera::size_); }

Rect Camera::MainView() { return Main ? Main->View() : ViewAround({}, kDefaultSize); }

void Camera::SetOrthographicSize(float size) {
    size_ = size;
    // Must follow the assignment, so that the canvases are fitted to the new size.
    Canvas::FitAll();
}

Rect Camera::View() const { return ViewAround(object().Position(), size_); }

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect view = View();
    // The view's min corner maps to (0, 0) and its max corner to (1, 1); points outside the view
    // fall outside that range.
    return (world - view.min) / view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToViewport(world) * Screen::Size(); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return View().PointAt(screen / Screen::Size()); }

void Camera::OnEnable() {
    Main = this;
    Canvas::FitAll();
}

}  // namespace engine
