#pragma once

#include <array>

#include "core/prelude.h"

namespace Corvella::Scripts {

class GUICounter;
class LevelSelectionManager;

/// The top bar with the scene's three currency counters and, on the map, the buttons around the room.
class HudController : public Component {
public:
    static inline Ref<HudController> Instance;
    static void Describe(Type<HudController>& type);

    void OnCreate() override;
    void OnStart() override;

    void RefreshHearts();
    void RefreshHudEverything() { RefreshHearts(); }
    void TodoTaskListUpdated(int TaskCount_);
    void PageChangeConfiguration(int pageID_);
    /// Keeps the star counter in view above the to-do panel.
    void ChangeHeartCanvasLayer(bool isTopLayer);

    void HeartPlusButtonClicked();
    void CoinPlusButtonClicked();
    void StarButtonClicked();
    void SettingsButtonClicked();
    void LevelButtonPressed();
    void TaskButtonPressed();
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
    void TakeScreenItemsOutSideTheScreen() { SlideScreenItems(false); }
    void TakeScreenItemsInsideTheScreen() { SlideScreenItems(true); }
    void HideAllHudElements();
    void ShowAllHudElements();
    void ShowOptionDecorPanel();
    void HideOptionDecorPanel();

    void ShakeHeartHUD();
    void ShakeCoinHUD();
    void ShakeStarHUD();
    void ShakeLevelButton();
    void IncrementLevelNumberWithEffect();
    void ShowMainMenuTaskButtonFTUE();
    void ShowArrowAsReminder();
    void ShowPlayButtonArrowReminder();
    void ShowPlayButtonTutorial();
    void ShowWhiteScreenFadeIn();

    void SetDebugButtonsVisiblity(bool Status_);
    void PreviewDebugButton();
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
    Ref<LevelSelectionManager> LevelSelectRef;
    Ref<Text> TodoTaskCountText;
    Ref<Object> TaskButtonObj, LevelButtonObj, ShareButtonObj, BluePrintButtonObj, AreaButtonObj, ViewButtonObj;
    Ref<Object> OfferButtonsObj, OptionPanelObj;
    Ref<Object> FTUE_TaskButton_Template, TaskFTUEobj;
    Ref<Object> ArrowObj, LevelButtonEffect, DebugButtonObj, WhiteFaderObj;
    Ref<Object> PlayButtonArrowObj, PlayButtonTutorialObj;
    std::array<Ref<Object>, 2> ViewButtonStatusObj;  ///< The normal icon and the active one.
    float TravelTime = 0.38f;
    bool isViewActive = false;

private:
    enum Item { kHeartItem, kCoinItem, kStarItem };

    /// The two anchored positions between which a part of the HUD moves.
    struct Slide {
        Ref<Object> target;
        Vec2 inside{}, outside{};
    };

    void ReduceToCoins();
    void RecordSlides();
    void Move(const Slide& slide, bool inside);
    void SlideScreenItems(bool inside);
    void SetViewActive(bool active);
    void Shake(Object& target);
    Routine FlashWhite();

    Slide topBar_, optionPanel_;
    std::vector<Slide> screenItems_;
};

}  // namespace Corvella::Scripts
