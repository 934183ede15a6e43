/*
 * Moves the bottom bar's selector, buttons and dividing lines to the layout of the selected tab,
 * and slides the whole bar off and onto the screen. Selection normally begins in MenuPanelSwiper,
 * whose tab event calls ShowTabSelected; the bar does not turn pages itself, except to send the
 * player to the map page before it leaves. Tab numbers run from 1 to 5, array indexes from 0.
 */
#include "economy/menu/menu_bottom_tab_manager.h"

#include "core/sound/sound_base.h"
#include "economy/menu/menu_panel_swiper.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/canvas_group.h"

namespace Corvella::Scripts {
namespace {

constexpr int kTabs = MenuBottomTabManager::kTabs;
constexpr float kTabTime = 0.2f;
constexpr float kBarTime = 0.6f;

/// Where the parts of the bar stand while one tab is selected.
struct TabLayout {
    float selector;
    std::array<float, kTabs> buttons;
    std::array<float, kTabs - 1> lines;
};

// Row n - 1 belongs to tab n, and the values are local x positions. With tab 3 selected, the
// selector stands at 0, the lines at -121 and 122 flank it, and the narrow tabs are 120 apart.
constexpr std::array<TabLayout, kTabs> kLayouts{{
    {-240, {-300, -60, 60, 180, 300}, {-117, 0, 120, 240}},
    {-120, {-300, -60, 60, 180, 300}, {-241, 2.6f, 120, 240}},
    {0, {-300, -180, 0, 180, 300}, {-240, -121, 122, 240}},
    {120, {-300, -180, -60, 180, 300}, {-240, -120, -0.5f, 241}},
    {240, {-300, -180, -60, 60, 300}, {-240, -120, 0, 119}},
}};

bool IsTab(int id) { return id >= 1 && id <= kTabs; }

}  // namespace

void MenuBottomTabManager::Describe(Type<MenuBottomTabManager>& type) {
    type.Field("TabButtons", &MenuBottomTabManager::TabButtons)
        .Field("TabButtonsActive", &MenuBottomTabManager::TabButtonsActive)
        .Field("Lines", &MenuBottomTabManager::Lines)
        .Field("TitleObjs", &MenuBottomTabManager::TitleObjs)
        .Field("SelectorObj", &MenuBottomTabManager::SelectorObj);
}

void MenuBottomTabManager::OnCreate() {
    Instance = this;
    // The position set in the scene is the resting place, so it has to be read before the first
    // slide. The hidden place is 200 lower.
    TopHudInsideLimit = object().AnchoredPosition().y;
    TopHudOutSideLimit = TopHudInsideLimit - 200;
}

void MenuBottomTabManager::OnStart() {
    MenuPanelSwiper::Instance->OnBottonTabButtonClick.Subscribe(this, &MenuBottomTabManager::ShowTabSelected);
}

void MenuBottomTabManager::OnDisable() {
    // The swiper may be gone before the bar when the scene closes.
    if (MenuPanelSwiper::Instance) MenuPanelSwiper::Instance->OnBottonTabButtonClick.Unsubscribe(this);
}

float MenuBottomTabManager::GetSelectionX(int TabID_) const {
    // An unknown number gives 0, which is also the middle tab's position.
    return IsTab(TabID_) ? kLayouts[TabID_ - 1].selector : 0;
}

void MenuBottomTabManager::ShowTabSelected(int TabID_) {
    // Choosing the current tab again does nothing, not even a sound. The check also protects the
    // array indexes below.
    if (TabID_ == CurrentSelectedTabButton || !IsTab(TabID_)) return;
    const int selected = TabID_ - 1;
    SlideTo(*SelectorObj, GetSelectionX(TabID_));
    for (int i = 0; i < kTabs - 1; ++i) SlideTo(*Lines[i], kLayouts[selected].lines[i]);
    for (int i = 0; i < kTabs; ++i) {
        SlideTo(*TabButtons[i], kLayouts[selected].buttons[i]);
        TitleObjs[i]->SetActive(i == selected);
        TabButtonsActive[i]->SetActive(i == selected);
        // Starting from zero lets the selected art grow in with a bounce; left at full size from
        // an earlier selection, it would just appear.
        TabButtonsActive[i]->SetLocalScale(0);
    }
    Animate(*TabButtonsActive[selected]).Scale(1, kTabTime).With(Ease::InOutBounce);
    CurrentSelectedTabButton = TabID_;
    PlaySound(Sound::ButtonClick);
    PlaySound(Sound::SlideSwoosh, 0.5f);
}

// Rounds to whole units, halves away from zero: 2.6 becomes 3 and -0.5 becomes -1.
void MenuBottomTabManager::SlideTo(Object& part, float x) { Animate(part).LocalMoveX(std::round(x), kTabTime); }

void MenuBottomTabManager::TakeHudOutSideTheScreen() {
    // Whatever takes the bar away plays in the room, and there would be no tab to get back to it.
    if (CurrentSelectedTabButton != MenuPanelSwiper::kMapPage) {
        MenuPanelSwiper::Instance->BottonTabButtonClicked(MenuPanelSwiper::kMapPage);
    }
    SlideBar(false);
}

void MenuBottomTabManager::TakeHudInsideTheScreen() { SlideBar(true); }

void MenuBottomTabManager::SlideBar(bool inside) {
    // Set before the slide starts, so a bar on its way out no longer takes taps.
    object().Get<CanvasGroup>()->blocksRaycasts = inside;
    Animate().AnchoredMove({0, inside ? TopHudInsideLimit : TopHudOutSideLimit}, kBarTime);
}

}  // namespace Corvella::Scripts
