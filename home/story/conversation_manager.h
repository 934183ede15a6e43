/*
 * Declares the state and entry points for playing one conversation at a time from rows of the
 * story tables. A conversation is started by its index, or by an activity and an index, and the
 * end of a player animation moves it on through the same PerformNextAction that other callers use.
 * The rows are held here by value, apart from the loader's own list.
 */
#pragma once

#include "core/prelude.h"
#include "core/save/areas.h"
#include "core/save/tasks.h"
#include "home/story/load_conversations.h"

namespace Corvella::Scripts {

class ConversationUI;
class Keyboard;

/// Plays a conversation row by row: lines wait for a tap, and steps act on the map.
class ConversationManager : public Component {
public:
    static inline Ref<ConversationManager> Instance;
    static void Describe(Type<ConversationManager>& type);

    static int GetAreaStartConversationIndex(AREAS area);
    static int GetAreaLastConversationIndex(AREAS area);
    // The numeric value of a task id is its conversation index: the task with id 7 has
    // conversation 7. Renumbering tasks therefore also changes which story rows they find.
    static int GetTaskConversationIndex(Tasks::TaskID task) { return static_cast<int>(task); }

    void StartConverstation(int index);
    void StartActivityTask(int activity, int index);
    // Reads a flag, whereas IsHoldingMap looks at the blocker object, so the two need not change
    // at the same moment.
    bool isConversationRunning() const { return isConversationActive; }
    /// From a conversation's first row until it gives the map back.
    bool IsHoldingMap() const { return MapBlockerObj->IsActiveSelf(); }
    bool isConversationAvailable(int index) const;
    bool isTaskConversationAvailable() const { return false; }
    void PerformNextAction();
    void PlayerAnimOver() { PerformNextAction(); }
    void SkipButtonPressed();
    // Keyboard calls this after storing the name, so the player's record already holds it here.
    void NameOkButtonPressed();

    void OnCreate() override;
    void OnUpdate() override;

    Ref<ConversationUI> ConvUIobj;
    Ref<Keyboard> NameKeyboardObj;
    Ref<Object> MapBlockerObj;
    bool isConversationActive = false;
    int CurrentConversationIndex = -1;

private:
    static constexpr float kFirstLineDelay = 0.25f;

    void ShowNextDialogue();
    void ShowSpeaker(const ConversationData& row);
    void CarryOutStep(const ConversationData& row);
    void ShowLine(const ConversationData& row);
    void HideDialogue();
    void ShowBluePrint();
    void HandOverToPreview();
    void AskForName();
    void GoOnAfter(float seconds) { StartRoutine(WaitAndGoOn(seconds)); }
    Routine WaitAndGoOn(float seconds);
    Routine Skip();
    void RestoreMap();
    void StartStatusTimer();

    std::vector<ConversationData> ConvTextList;
    std::size_t ShowConversationIndex = 0;
    bool isConverstationVisible = false;
    bool isAutoConversation = false;
    float TextDisplayDelayTime = kFirstLineDelay;
    Ref<Task> pendingLine;
    Ref<Task> statusTimer;
};

}  // namespace Corvella::Scripts
