#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The strip of five home pages. The map is the middle one, so the map camera travels with the strip.
class MenuPanelSwiper : public Component {
public:
    static void Describe(Type<MenuPanelSwiper>& type);
    static inline Ref<MenuPanelSwiper> Instance;
    static constexpr int kMapPage = 3;

    void BottonTabButtonClicked(int ButtonId_);
    int GetCurrentPage() const { return currentPage; }
    Vec2 GetPagePosition(int PageId_) const;
    void SetDragRestrictions(bool restricted) { isDragRestricted = restricted; }
    void SetResrictionOnMenuPageDrag(bool restricted) { SetDragRestrictions(restricted); }

    void OnCreate() override { Instance = this; }
    void OnStart() override;

    Vec2 panelLocation{};
    float easing = 0.3f;
    int totalPages = 5;
    int currentPage = kMapPage;
    float MasterWidth = 0;  ///< The canvas's width.
    Ref<Object> MapCameraObj;
    Event<int> OnBottonTabButtonClick;
    bool isDragRestricted = false;
    Event<int> OnPageChange;

private:
    void PlaceStrip(float x);

    Ref<Task> move_;
};

}  // namespace Corvella::Scripts
