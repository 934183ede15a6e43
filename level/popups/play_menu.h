#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

/// A popup from which a level starts, with the boosters chosen on it.
class PreLevelPopup : public Popup {
protected:
    /// Spends the chosen boosters. With no heart to play with, it spends nothing and opens the life shop.
    bool CommitToLevel();
};

/// Shows the next level's targets and starts it.
class PlayMenu : public PreLevelPopup {
public:
    static void Describe(Type<PlayMenu>& type);

    void OnEnable() override;
    void StartLevel();
    void GiveOldRewardsIfAny();
    void ShowObjecitvePopupBoosterIntro() { BoosterIntroObj->SetActive(true); }
    void ShowLeadboard() {}

    Ref<Object> BoosterIntroObj;
    Ref<Object> ConsecutiveWinArtObj;
    Ref<Object> PlayPopUpObj;
    std::vector<Ref<Object>> CharactersObj;
};

/// Offers another go at a lost level.
class PlayTryAgainMenu : public PreLevelPopup {
public:
    static void Describe(Type<PlayTryAgainMenu>& type);

    void OnStart() override;
    void OnEnable() override;
    void RestartLevel();
    void QuitFailPopup();

    Ref<Object> GraceCharacterObj;
};

/// A popup that cannot be dismissed.
class FailPopup : public Popup {
public:
    void Hide() override {}
};

}  // namespace Corvella::Scripts
