/*
 * Slides the strip of home pages to the chosen tab. A click announces the new page to both events
 * first, then starts one animation that moves the strip, fades out pages beyond the view and
 * shifts the map camera.
 */
#include "economy/menu/menu_panel_swiper.h"

#include "engine/data/type.h"
#include "engine/motion/animation.h"

namespace Corvella::Scripts {

void MenuPanelSwiper::Describe(Type<MenuPanelSwiper>& type) {
    type.Field("easing", &MenuPanelSwiper::easing)
        .Field("totalPages", &MenuPanelSwiper::totalPages)
        .Field("MapCameraObj", &MenuPanelSwiper::MapCameraObj)
        .Operation("BottonTabButtonClicked", &MenuPanelSwiper::BottonTabButtonClicked);
}

void MenuPanelSwiper::OnStart() {
    panelLocation = object().LocalPosition();
    MasterWidth = object().Size().x;
}

Vec2 MenuPanelSwiper::GetPagePosition(int PageId_) const {
    const bool exists = PageId_ >= 1 && PageId_ <= totalPages;
    // With a width of 720, page 1 lies at 1440, page 3 at 0 and page 5 at -1440. An unknown page
    // falls back to 0, the map.
    return {exists ? MasterWidth * static_cast<float>(kMapPage - PageId_) : 0, 0};
}

void MenuPanelSwiper::BottonTabButtonClicked(int ButtonId_) {
    currentPage = ButtonId_;
    OnBottonTabButtonClick(currentPage);
    OnPageChange(currentPage);
    panelLocation = GetPagePosition(currentPage);
    // Two running moves would both place the strip. The new one starts from wherever the old one
    // stopped, so there is no jump.
    Stop(move_);
    const auto place = [this, from = object().LocalPosition().x](float t) {
        // SmoothStep does the easing, which is why the animation itself is linear.
        PlaceStrip(Lerp(from, panelLocation.x, SmoothStep(t)));
    };
    move_ = Animate().Value(0, 1, easing, place).With(Ease::Linear);
}

void MenuPanelSwiper::PlaceStrip(float x) {
    object().SetLocalX(x);
    for (const Ref<Object>& page : object().Children()) {
        // The margin of 1 hides a neighbour exactly one width away despite small rounding errors.
        const bool isInView = std::abs(page->LocalPosition().x + x) < MasterWidth - 1;
        SetOpacity(*page, isInView ? 1 : 0);
    }
    if (MapCameraObj) MapCameraObj->SetLocalX(-x * object().ParentToWorld().Scale().x);
}

}  // namespace Corvella::Scripts
