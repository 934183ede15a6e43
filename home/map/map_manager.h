#pragma once

#include "core/prelude.h"
#include "core/save/areas.h"
#include "core/save/tasks.h"
#include "economy/rewards/reward_item_data_model.h"

namespace Corvella::Scripts {

struct GameSettings;

/// Runs the map: its entry sequence, the start and end of every decoration, and the area-complete sequence.
class MapManager : public Component {
public:
    static inline Ref<MapManager> Instance;
    static void Describe(Type<MapManager>& type);

    void ShowMapSequenceOnPlayButtonClick();
    void StartDecorationOperation(Tasks::TaskID task);
    void StartDecorationOperationOnDecorTouch(Tasks::TaskID task);
    void CompletedDecorationOperation(Tasks::TaskID task, bool wasDecoratedBefore);
    /// 1 is the preview, 2 the gift, 3 the rating request and 4 the area page.
    void AreaCompleteSequenceResume(int phase);
    void OldAreaCloseButtonClicked() {}
    void SetAreaCompleted(bool completed);
    bool IsShowingCurrentArea() const;
    /// From the map's first frame after Play or a level until the entry sequence starts the room's opening story, or
    /// ends without starting it.
    bool IsOpeningStoryDue() const;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    Ref<Object> AreaCompletedObj;
    Ref<Object> AdvertisementGameStartPleaseWaitObj;
    bool isTaskCompletedDebugFlag = false;
    bool isMenuButtonsInputRestricted = false;
    bool isMapInputRestricted = false;
    bool isMatchRewardInProgress = false;
    bool isAreaCompleteReward = false;
    bool isRateUsShowingAfterAreaComplete = false;
    AREAS CurrentlyShowingAreaID = AREAS::NONE;
    int RateUsFrequency = 5;
    int AreaCompletePhase = 1;

private:
    // The entry sequence.
    Routine MapSequenceShowCase();
    Routine ShowAdvertisementOnGameStart();
    /// Returns whether it was one of the popups that silence the design-task voice.
    bool ShowFirstDueItem();
    bool TryRateUs();

    // Decorations.
    Routine PreDecorationWorkStart(Tasks::TaskID task, bool touched);
    Routine PostDecorationWorkComplete(bool wasDecoratedBefore, int conversation);
    void MoveToNextArea();

    // The area-complete sequence.
    Routine AreaCompleteSequenceStart();
    Routine ShowAreaAsItWas();
    Routine ShowAreaAsItIs();
    void OweAreaGift();
    void ShowAreaGift();

    const GameSettings* gameSettings = nullptr;
    bool isFirstDueItemAhead = false;
    std::vector<PromisedReward> areaGift;
};

}  // namespace Corvella::Scripts
