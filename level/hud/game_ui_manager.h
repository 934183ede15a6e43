/*
 * Offers the panels around the board to other code through one static reference. The objects it
 * works on are fields registered by name in Describe, so they must be filled in before the methods
 * that use them are called.
 */
#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

/// Shows and hides the panels around the board.
class GameUiManager : public Component {
public:
    static void Describe(Type<GameUiManager>& type);

    // Set in OnCreate, so it is not to be used earlier. A later instance replaces it.
    static inline Ref<GameUiManager> Instance;

    void OnCreate() override { Instance = this; }
    void OnStart() override;

    void ShowMatchBlastHUD();
    void HideMatchBlastHUD();
    // Counts from 0 in HUD_PanelObjs.
    void SetUiPanelVisiblity(int index, bool visible);
    void SetSettingButtonVisiblity(bool visible);
    void ShowBoosterIntroTopHudPanel(const Sprite& sprite, const std::string& title, const std::string& description);
    void HideBoosterIntroTopHudPanel();
    void ShowFiveMovesLeftBanner();
    void SetVisiblityOfLastMovesCountdownReduceEffect(bool /*status*/) {}

    Ref<Object> SettingsButtonObj;
    std::vector<Ref<Object>> HUD_PanelObjs;
    Ref<Object> HUD_LEFT_PANEL_OBJ;
    Ref<Object> HUD_RIGHT_PANEL_OBJ;
    Ref<Object> TopHUDBoosterIntroPanelObj;
    Ref<Image> BoosterSelectedImageObj;
    Ref<Text> BoosterSelectedTitle;
    Ref<Text> BoosterSelectedDescription;
    Ref<Object> MovesLeftBannerObj;
    Ref<Object> QuitButtonSettingsObj;
    // The hidden right panel's local x; the left one takes the negative.
    float OutSideX = 500;
};

}  // namespace Corvella::Scripts
