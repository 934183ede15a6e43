#pragma once

#include "core/popups/popup.h"

namespace Corvella::Scripts {

/// Hands a picture and a text to the share sheet, and pays for the first share when the player comes back.
class ShareGame : public Popup {
public:
    static void Describe(Type<ShareGame>& type);

    void ShareButtonClicked();
    void CloseButtonClicked();
    void GiveShareRewardIfAny();

    void OnEnable() override;
    void OnFocus(bool focused) override;

    Ref<Object> FirstShareObj;
    Ref<Object> SecondShareObj;
    bool isShareButtonPressed = false;
    bool isSharedGame = false;
    bool isApplicableToGiveReward = false;

private:
    Routine ShareGameOnSocial();
};

/// An icon that opens the share popup.
class ShareGameIconController : public Component {
public:
    static void Describe(Type<ShareGameIconController>& type);

    void ShareButtonClicked();
};

}  // namespace Corvella::Scripts
