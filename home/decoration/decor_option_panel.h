#pragma once

#include <array>

#include "core/prelude.h"
#include "core/save/tasks.h"

namespace Corvella::Scripts {

/// The panel on which one of a decoration's three options is previewed and confirmed.
class DecorOptionPanel : public Component {
public:
    static constexpr int kOptions = 3;
    static inline Ref<DecorOptionPanel> Instance;
    static void Describe(Type<DecorOptionPanel>& type);

    void ShowDecorPanel(Tasks::TaskID task);
    /// Options count from 1.
    void DecorOptionChecked(int option);
    void DecorSelected();
    void DecorOptionPanelClosed();

    void OnCreate() override;

    std::array<Ref<Image>, kOptions> OptionImages;
    std::array<Ref<Object>, kOptions> TickImages;
    std::array<Ref<Object>, kOptions> LockImages;
    /// One over each option, and the last over the confirm button.
    std::array<Ref<Object>, kOptions + 1> TutorialArrowsObjs;
    Ref<Object> FullScreeCloseButtonObj;
    Ref<Object> GreenButtonObj;
    Ref<Object> CloseButtonObj;
    bool isDecorOptionPanelOpen = false;

    Event<Tasks::TaskID, int> OnDecorChangeRequestToEveryOne;
    Event<Tasks::TaskID> OnDecorCANCELRequestToEveryOne;
    Event<Tasks::TaskID> OnDecorCONFIRMEDRequestToEveryOne;

private:
    void ShowOptionPictures();
    void StartTutorialIfDue();
    void HideArrows();
    void HideDecorPanel();

    Tasks::TaskID CurrentTaskDecor = Tasks::TaskID::NONE;
    int CurrentOptionID = 1;
    bool isDecorPanelTutorialActive = false;
    /// From the opening until the player confirms or cancels.
    bool isChoosing = false;
};

}  // namespace Corvella::Scripts
