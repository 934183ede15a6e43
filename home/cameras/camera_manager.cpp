/*
 * Zooms the map camera with two fingers and eases it back once they are lifted. OnStart stores the
 * original size, position and map edges, which later steps use as limits and as the state to
 * return to. While isZooming is set, dragging in the menu swiper stays restricted, until
 * BringZoomToOriginal has finished.
 */
#include "home/cameras/camera_manager.h"

#include "economy/menu/menu_panel_swiper.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"

namespace Corvella::Scripts {
namespace {

constexpr float kZoomPerPixel = 0.02f;
constexpr float kZoomBackPerSecond = 10;

/// Unlike `std::clamp`, it allows the bounds to cross.
float Limit(float value, float lower, float upper) { return value < lower ? lower : std::min(value, upper); }

Vec2 Between(const Pointer& first, const Pointer& second) { return (first.position + second.position) / 2.f; }

}  // namespace

void CameraManager::Describe(Type<CameraManager>& type) {
    type.Field("MapCamera", &CameraManager::MapCamera)
        .Field("mapRenderer", &CameraManager::mapRenderer)
        .Field("minCamSize", &CameraManager::minCamSize);
}

void CameraManager::OnStart() {
    OriginalCameraZoom = MapCamera->OrthographicSize();
    OriginalCamPos = MapCamera->object().Position();
    mapEdges = mapRenderer->Bounds();
}

void CameraManager::OnUpdate() {
    const std::vector<Pointer> touches = Input::Touches();
    if (touches.size() == 1) return;  // The drag controller has the finger.
    if (touches.size() == 2 && MenuPanelSwiper::Instance->GetCurrentPage() == MenuPanelSwiper::kMapPage) {
        Pinch(touches[0], touches[1]);
    } else {
        BringZoomToOriginal();
        zoomCenter.reset();
    }
}

void CameraManager::Pinch(const Pointer& first, const Pointer& second) {
    // The centre is fixed when the pinch begins, so the target does not wander with the fingers.
    if (!zoomCenter) zoomCenter = MapCamera->ScreenToWorld(Between(first, second));
    // Fingers 300 pixels apart that were 250 apart a frame ago give 50, which makes the view size
    // smaller by 1.
    const float change = Distance(first.position, second.position) -
                         Distance(first.position - first.delta, second.position - second.delta);
    zoom(change * kZoomPerPixel);
    isZooming = true;
    MenuPanelSwiper::Instance->SetDragRestrictions(true);
    Object& camera = MapCamera->object();
    // Fingers moving together give a negative change, which Clamp01 turns into 0, so the camera
    // heads for the centre only while zooming in.
    camera.SetPosition(ClampCamera(Lerp(camera.Position(), *zoomCenter, Clamp01(change * Time::Delta() * 5))));
}

void CameraManager::zoom(float increment) {
    // The size must change before the position is clamped, since ClampCamera measures the current
    // view.
    MapCamera->SetOrthographicSize(Limit(MapCamera->OrthographicSize() - increment, minCamSize, OriginalCameraZoom));
    MapCamera->object().SetPosition(ClampCamera(MapCamera->object().Position()));
}

Vec2 CameraManager::ClampCamera(Vec2 position) const {
    const Vec2 half = MapCamera->View().Size() / 2.f;
    // The camera's centre must stay half a view inside the map. With vertical edges at -5 and 5
    // and a half height of 6, the inset is cut to 5, which leaves 0 as the only height.
    const Rect allowed = mapEdges.Grown(-Vec2{half.x, std::min(half.y, std::abs(mapEdges.max.y))});
    return {Limit(position.x, allowed.min.x, allowed.max.x), Limit(position.y, allowed.min.y, allowed.max.y)};
}

void CameraManager::BringZoomToOriginal() {
    if (!isZooming) return;
    zoom(-kZoomBackPerSecond * Time::Delta());
    // Limit caps the size at the original zoom, so this test ends the return exactly there.
    if (MapCamera->OrthographicSize() < OriginalCameraZoom) return;
    isZooming = false;
    MapCamera->SetOrthographicSize(OriginalCameraZoom);
    MapCamera->object().SetPosition(OriginalCamPos);
    MenuPanelSwiper::Instance->SetDragRestrictions(false);
}

}  // namespace Corvella::Scripts
