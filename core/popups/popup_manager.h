#pragma once

#include <map>

#include "core/popups/popup.h"

namespace Corvella::Scripts {

/// Holds the scene's popups in named slots, dims the screen behind them and answers the back key.
class PopupManager : public Component {
public:
    static inline Ref<PopupManager> Instance;

    static void Describe(Type<PopupManager>& type);

    /// Shows the popup in the slot of that name.
    void Show(const std::string& menuName);
    /// The field of that name, for `Ref<Popup>` and `bool`. Throws when there is none of that type.
    template <class T>
    T GetAttribute(std::string_view name) const;
    /// A popup that has started to hide is not open.
    bool IsAnyPopupOpen() const;
    /// The front child of that name.
    Ref<Popup> LiveCopy(std::string_view name) const;
    /// The open popups, from back to front.
    std::vector<Ref<Popup>> OpenPopups() const;

    void FadeIn(float FadeAmount);
    void FadeOut(std::function<void()> callback = {});
    /// Dims everything behind a popup, the popups under it included.
    void FadeInBehind(const Popup& popup);
    /// Hands the fader to the front popup that wants it, and fades it out when none does.
    void ArrangeFader();
    /// Takes the level's coins off the screen, unless an open popup still shows them.
    void ReleaseTopHud() const;

    /// Cuts a window into the fader. The rectangle is in canvas units from the middle of the screen.
    void SetUnMask(const Rect& rect);
    void HideMask();
    void DisableImageInUnmask();

    /// The back key is ignored while any overlay that is not a popup is up, and for some seconds after it has closed.
    void OutSidePopupOpened(const Component& overlay);
    void OutSidePopupClosed(const Component& overlay, float secondsAfter);
    bool isOutSidePopupOpened() const;

    void CheckMainMenu();
    void ShowDailyReward();
    void PrintList() const;

    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<Popup> win, lose, coins_shop, exit, info, leadboard_menu, life_shop, outOfMoves, play1, play2, playResultNext,
        boostShop, rewardPopup, mainMenu, preComplete, bonusSpin, dailyReward, gamequit, morestars, RateUs, ShareGame,
        Settings, ComingSoon, BoosterUnlock, LanguageSelection, PurchaseSuccessful, ToastMessage, NewRoomsDownload,
        StarterPack, OneTimeOffer, OfferPack1;
    std::vector<Ref<Popup>> tutorial;

    bool noFade = false;
    Ref<Image> fader;
    Ref<Object> unmask;
    std::vector<std::string> lastPopup;  ///< The names of the open popups, the front one last.
    /// The back key leaves the level.
    bool isLevelFailedShown = false;
    bool isAllowedToPressEscape = true;
    float EscapePressInterval = 1;
    float EscapePressTimer = 0;

private:
    void OfferToLeave();
    void BackOutOfFrontPopup();

    std::map<const Component*, double> holdsBackKeyUntil_;
};

}  // namespace Corvella::Scripts
