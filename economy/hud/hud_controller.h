#pragma once

#include <array>

#include "economy/hud/home_buttons.h"

namespace Corvella::Scripts {

class GUICounter;

/// The top bar with the scene's three currency counters and, on the map, the buttons around the room.
class HudController : public HomeButtons {
public:
    static inline Ref<HudController> Instance;
    static void Describe(Type<HudController>& type);

    HudController() : HomeButtons(0.38f) {}

    void OnCreate() override;
    void OnStart() override;

    void RefreshHearts();
    void RefreshHudEverything() { RefreshHearts(); }
    void PageChangeConfiguration(int pageID_);
    /// Keeps the star counter in view above the to-do panel.
    void ChangeHeartCanvasLayer(bool isTopLayer);

    void HeartPlusButtonClicked();
    void CoinPlusButtonClicked();
    void StarButtonClicked();
    void SettingsButtonClicked();
    void ShareButtonClicked();
    void BluePrintButtonClicked();
    void AreaButtonClicked();
    void CloseViewButtonPressed();
    void ViewButtonClicked();
    void ResetViewButtonStatus();

    void TakeHudOutSideTheScreen();
    void TakeHudInsideTheScreen();
    void HideTakeOutGameplayHud() { TakeHudOutSideTheScreen(); }
    void ShowBringGameplayHudInside() { TakeHudInsideTheScreen(); }
    void HideAllHudElements();
    void ShowAllHudElements();
    void ShowOptionDecorPanel();
    void HideOptionDecorPanel();

    void ShakeHeartHUD();
    void ShakeCoinHUD();
    void ShakeStarHUD();
    void ShowPlayButtonArrowReminder();
    void ShowPlayButtonTutorial();
    void ShowWhiteScreenFadeIn();

    void DailyBonusDebugButton();
    void HeartIncrementButton();
    void HeartDecrementButton();

    Ref<Object> TopHudRootObj;
    Ref<Canvas> CanvasHUD;
    std::vector<Ref<Object>> HudArtObjs;
    std::vector<Ref<Object>> HudItems;  ///< Hearts, coins, stars, then whatever else only the map shows.
    Ref<GUICounter> Hearts, Coins, Stars;
    Ref<Object> HeartPlusButtonObj, CoinPlusButtonObj;
    Ref<Object> HeartIconTransform, CoinsIconTransform, StarsIconTransform, LevelButtonTransform;
    Ref<Object> BluePrintButtonObj, AreaButtonObj, ViewButtonObj;
    Ref<Object> OfferButtonsObj, OptionPanelObj;
    Ref<Object> WhiteFaderObj;
    Ref<Object> PlayButtonArrowObj, PlayButtonTutorialObj;
    std::array<Ref<Object>, 2> ViewButtonStatusObj;  ///< The normal icon and the active one.
    bool isViewActive = false;

private:
    enum Item { kHeartItem, kCoinItem, kStarItem };

    void ReduceToCoins();
    void SetViewActive(bool active);
    Routine FlashWhite();

    Slide topBar_, optionPanel_;
};

}  // namespace Corvella::Scripts
