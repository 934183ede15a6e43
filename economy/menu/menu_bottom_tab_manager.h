#pragma once

#include <array>

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The bar of five tabs under the home pages. The selected tab is twice as wide as the others.
class MenuBottomTabManager : public Component {
public:
    static void Describe(Type<MenuBottomTabManager>& type);
    static inline Ref<MenuBottomTabManager> Instance;
    static constexpr int kTabs = 5;

    void ShowTabSelected(int TabID_);
    float GetSelectionX(int TabID_) const;
    void TakeHudOutSideTheScreen();
    void TakeHudInsideTheScreen();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    std::array<Ref<Object>, kTabs> TabButtons;
    std::array<Ref<Object>, kTabs> TabButtonsActive;
    std::array<Ref<Object>, kTabs - 1> Lines;
    std::array<Ref<Object>, kTabs> TitleObjs;
    Ref<Object> SelectorObj;
    int CurrentSelectedTabButton = 3;

private:
    void SlideTo(Object& part, float x);
    void SlideBar(bool inside);

    float TopHudOutSideLimit = 0;
    float TopHudInsideLimit = 0;
};

}  // namespace Corvella::Scripts
