/*
 * Plays the story's conversations row by row. Each row can place a speaker, carry out a step, show
 * a line and play a voice. What follows depends on the step: some go on by themselves after a
 * wait, others stay until a tap, the name keyboard's button or, for the preview, MapManager takes
 * over. A skip runs through the rows quickly but stops at those that must be seen or answered. At
 * the end of the rows RestoreMap gives back the HUD, the icons and the map's input.
 */
#include "home/story/conversation_manager.h"

#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/hud/hud_controller.h"
#include "engine/data/type.h"
#include "engine/input/input.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/intro_background.h"
#include "home/icons/task_icons_manager.h"
#include "home/map/map_manager.h"
#include "home/story/blue_print_manager.h"
#include "home/story/conversation_ui.h"
#include "home/story/keyboard.h"
#include "home/story/story_voices.h"
#include "home/story/text_writer.h"

namespace Corvella::Scripts {
namespace {

/// The wait after a step that takes no time.
constexpr float kMoment = 0.01f;

bool IsArea(AREAS area) { return area >= AREAS::LIVING_ROOM && area <= LastArea(); }

// A skip halts before these rows and normal play carries on from them, so the name is still asked
// for and the blueprint and preview are still shown.
bool StopsSkip(StoryStep step) {
    using enum StoryStep;
    return step == NAME_ENTER || step == HIDE_INTRO_BG || step == BLUEPRINT || step == PREVIEW;
}

void LogInFirstArea(std::string_view event) {
    if (Record().CurrentAreaID() == AREAS::LIVING_ROOM) AnalyticsManager::LogBasicEvent(event);
}

/// The only steps that take effect during a skip too.
void CarryOutTaskIconStep(StoryStep step) {
    TaskIconsManager& icons = *TaskIconsManager::Instance;
    if (step == StoryStep::HIDE_TASKSICONS) {
        icons.isTaskVisiblitySetOffByConversation = true;
        icons.HideAllTaskIconsFromMap();
    } else if (step == StoryStep::SHOW_TASKSICONS) {
        icons.isTaskVisiblitySetOffByConversation = false;
        icons.ShowAllTaskIconsFromMap();
        LogInFirstArea("FIRST_8_SHOWCLEANTASK");
        // Only the very first conversation goes on to the hint about the icon. The old sound is
        // stopped here because ShowNextDialogue leaves it playing for this step.
        if (Record().ConversationIndex() != 0) return;
        SoundBase::Instance->StopPlayingSound();
        SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::TAPDRAGTHEICON);
    }
}

}  // namespace

void ConversationManager::Describe(Type<ConversationManager>& type) {
    type.Field("ConvUIobj", &ConversationManager::ConvUIobj)
        .Field("NameKeyboardObj", &ConversationManager::NameKeyboardObj)
        .Field("MapBlockerObj", &ConversationManager::MapBlockerObj)
        .Operation("SkipButtonPressed", &ConversationManager::SkipButtonPressed)
        .Operation("PlayerAnimOver", &ConversationManager::PlayerAnimOver);
}

// Each area owns a block of kIdsPerArea indexes. Were that 100, area 2 would run from 100 to 199.
// Anything that is no area gives 0, which is also the start of the first one.
int ConversationManager::GetAreaStartConversationIndex(AREAS area) {
    return IsArea(area) ? (static_cast<int>(area) - 1) * Tasks::kIdsPerArea : 0;
}

int ConversationManager::GetAreaLastConversationIndex(AREAS area) {
    return IsArea(area) ? static_cast<int>(area) * Tasks::kIdsPerArea - 1 : 0;
}

bool ConversationManager::isConversationAvailable(int index) const {
    return !LoadConversations::Instance->GetConversationText(index).empty();
}

void ConversationManager::OnCreate() {
    Instance = this;
    HideDialogue();
}

void ConversationManager::OnUpdate() {
    // Taps count only while a line is on screen, and not while the name is being typed.
    if (!Input::PointerWentDown() || !isConverstationVisible || NameKeyboardObj->object().IsActiveSelf()) return;
    // The skip button handles its own press; without this the same press would also advance the
    // story.
    if (ConvUIobj->SkipButtonObj->isMouseOverSkipButton()) return;
    // The first tap completes a line that is still being typed, and the next one moves on.
    if (ConvUIobj->Writer->isTextTyping()) return ConvUIobj->Writer->ShowFullText();
    PlaySound(Sound::ButtonClick);
    PerformNextAction();
}

void ConversationManager::StartConverstation(int index) {
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("CONVERSATIONSTART_{}", index));
    ConvTextList = LoadConversations::Instance->GetConversationText(index);
    // With no text the map is still restored, as whoever asked for the conversation may have
    // hidden the icons or the HUD.
    if (ConvTextList.empty()) return RestoreMap();
    AnalyticsManager::LogConversationCompleted(index);
    Stop(statusTimer);  // The last conversation's would end this one's status.
    CurrentConversationIndex = index;
    ShowConversationIndex = 0;
    MapBlockerObj->SetActive(true);
    // The map's welcome can start a story while the player has a task's panel open.
    TaskIconsManager::Instance->CloseTaskPanelIfOpenAny();
    HudController::Instance->HideAllHudElements();
    ShowNextDialogue();
    TaskIconsManager::Instance->HideAllTaskIconsFromMap();
}

// Uses the same rows and taps as a conversation but leaves the HUD, the map blocker and
// CurrentConversationIndex alone when it starts.
void ConversationManager::StartActivityTask(int activity, int index) {
    ShowConversationIndex = 0;
    ConvTextList = LoadConversations::Instance->GetActivityTaskTexts(activity, index);
    if (!ConvTextList.empty()) ShowNextDialogue();
}

void ConversationManager::PerformNextAction() {
    // During a skip, Skip moves the index itself; a second advance would lose a row.
    if (isAutoConversation) return;
    ShowConversationIndex < ConvTextList.size() ? ShowNextDialogue() : RestoreMap();
}

Routine ConversationManager::WaitAndGoOn(float seconds) {
    co_await Seconds(seconds);
    // An opening story starts while its area, which brings the client's pictures, is still loading.
    co_await While([] { return AreaLoaderManager::Instance->IsChangingArea(); });
    PerformNextAction();
}

void ConversationManager::ShowNextDialogue() {
    // A copy, so that the row stays valid even if its step leads to another conversation that
    // replaces ConvTextList. The index moves on first, so it already names the next row while this
    // one is carried out.
    const ConversationData row = ConvTextList[ShowConversationIndex++];
    if (!row.CharacterRole.empty()) ShowSpeaker(row);
    // These two steps let the sound run on, so the hint started by SHOW_TASKSICONS survives an END
    // right after it.
    if (row.NextStep != StoryStep::END && row.NextStep != StoryStep::SHOW_TASKSICONS) {
        SoundBase::Instance->StopPlayingSound();
    }
    CarryOutStep(row);
    ShowLine(row);
    // The voice comes last, as the stop above would otherwise silence it.
    if (!row.VoiceOver.empty()) PlayStoryVoice(row.CharacterRole, row.VoiceOver);
}

void ConversationManager::ShowSpeaker(const ConversationData& row) {
    // Value1 has several uses: here zero or less removes the speaker, CarryOutStep reads it as a
    // slot for START and as seconds for CUTSCENE_WAIT_TIME.
    if (row.Value1 <= 0) return ConvUIobj->HideConversationCharacter(row.CharacterRole);
    const StoryCharacter character = CharacterNamed(row.CharacterRole);
    if (character != StoryCharacter::Unknown) ConvUIobj->ActivteConversationCharacter(character, row.Value1);
    ConvUIobj->SetCharacterExpression(row.CharacterRole, row.expressions);
}

// Steps that call GoOnAfter advance without the player. LINE, END and the two skip-button steps
// schedule nothing and leave the next move to a tap; PREVIEW and NAME_ENTER pass control
// elsewhere.
void ConversationManager::CarryOutStep(const ConversationData& row) {
    using enum StoryStep;
    switch (row.NextStep) {
        case START:
            isConversationActive = true;
            ConvUIobj->HideAllcharacters();
            ConvUIobj->HideArrowNameBanner();
            ConvUIobj->ResetCharacterSlotIDs();
            ConvUIobj->ManageBannerPositionAsperSlot(row.Value1, row.Value2);
            return GoOnAfter(kMoment);
        case HIDE_TASKSICONS:
        case SHOW_TASKSICONS: CarryOutTaskIconStep(row.NextStep); return GoOnAfter(kMoment);
        case HIDE_INTRO_BG:
            // The intro background does not have to exist; the two seconds pass either way.
            if (IntroBackgroundLoader::Instance) IntroBackgroundLoader::Instance->HideIntroBackground();
            return GoOnAfter(2);
        case END: return StartStatusTimer();
        case BLUEPRINT: return ShowBluePrint();
        case PREVIEW: return HandOverToPreview();
        case NAME_ENTER: return AskForName();
        case EXECUTE_DUMMY_ACTIVITY: return GoOnAfter(0.3f);
        case CUTSCENE_WAIT_TIME: return GoOnAfter(row.Value1);
        case SFX_PLAY:
        case SFX_STOP: return GoOnAfter(kMoment);
        case SKIP_HIDE: return ConvUIobj->SetSkipButtonVisiblity(false);
        case SKIP_SHOW: return ConvUIobj->SetSkipButtonVisiblity(true);
        case LINE: return;
    }
}

void ConversationManager::ShowLine(const ConversationData& row) {
    const std::string& line = row.translations.InCurrentLanguage(row.ConversationText);
    // A text of one byte or none counts as no line, and the dialogue is hidden for such a row.
    if (line.size() <= 1) return HideDialogue();
    ConvUIobj->ClearDialogueText();
    if (row.NextStep != StoryStep::SKIP_HIDE) ConvUIobj->SkipButtonObj->object().SetActive(true);
    // The first line after the dialogue was hidden waits kFirstLineDelay; the callback then sets
    // the delay to 0 for those that follow. Speaker and text are captured as copies because the
    // row is gone by the time this runs.
    pendingLine = CallAfter(TextDisplayDelayTime, [this, speaker = row.CharacterRole, line] {
        TextDisplayDelayTime = 0;
        ConvUIobj->ConversationArtObj->SetActive(true);
        ConvUIobj->PrintDialogueText(speaker, line);
        isConverstationVisible = true;
    });
}

// Stopping the pending line matters: its callback would otherwise open the dialogue again after it
// was hidden. The delay is set anew for the next first line.
void ConversationManager::HideDialogue() {
    Stop(pendingLine);
    TextDisplayDelayTime = kFirstLineDelay;
    ConvUIobj->HideConversations();
    isConverstationVisible = false;
}

void ConversationManager::ShowBluePrint() {
    constexpr float kShownSeconds = 3;
    LogInFirstArea("FIRST_7_BLUEPRINT");
    BluePrintManager::Instance->ShowBluePrint(false);
    // RollHideBluePrint is needed because HideBluePrint refuses one opened as not closable. The
    // three seconds include about one of unrolling, and the next row starts when the rolling in
    // has just begun.
    CallAfter(kShownSeconds, [] { BluePrintManager::Instance->RollHideBluePrint(); });
    GoOnAfter(kShownSeconds + kMoment);
}

// No further row is scheduled, so the status timer and the map blocker, which RestoreMap sees to
// at an ordinary end, are dealt with here.
void ConversationManager::HandOverToPreview() {
    StartStatusTimer();
    MapBlockerObj->SetActive(false);
    AnalyticsManager::LogClientArea(2, NameOf(MapManager::Instance->CurrentlyShowingAreaID));
    MapManager::Instance->AreaCompleteSequenceResume(1);
}

// The story stands still until NameOkButtonPressed, as OnUpdate ignores taps while the keyboard is
// active.
void ConversationManager::AskForName() {
    AnalyticsManager::LogBasicEvent("FIRST_5_KEYBOARD");
    NameKeyboardObj->object().SetActive(true);
    NameKeyboardObj->OpenKeyboard();
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::ENTERNAME);
}

void ConversationManager::NameOkButtonPressed() {
    NameKeyboardObj->object().SetActive(false);
    GoOnAfter(0.1f);
}

void ConversationManager::SkipButtonPressed() {
    // Further presses during a running skip do nothing.
    if (std::exchange(isAutoConversation, true)) return;
    StopAllRoutines();  // A pending wait must not advance the conversation.
    HideDialogue();
    SoundBase::Instance->StopPlayingSound();
    PlaySound(Sound::ButtonClick);
    StartRoutine(Skip());
}

// Passes over rows up to the next one that stops a skip, carrying out only the icon steps. With
// LINE, HIDE_TASKSICONS, BLUEPRINT ahead, the line is dropped, the icons are hidden and the
// blueprint plays normally. If no such row is left, the index reaches the end and the last advance
// restores the map.
Routine ConversationManager::Skip() {
    while (ShowConversationIndex < ConvTextList.size() && !StopsSkip(ConvTextList[ShowConversationIndex].NextStep)) {
        CarryOutTaskIconStep(ConvTextList[ShowConversationIndex++].NextStep);
        co_await Seconds(kMoment);
    }
    // Cleared before the advance is scheduled, because PerformNextAction returns at once while it
    // is set.
    isAutoConversation = false;
    GoOnAfter(kMoment);
}

void ConversationManager::RestoreMap() {
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("CONVERSATION_END_{}", Record().ConversationIndex()));
    isAutoConversation = false;
    HideDialogue();
    MapBlockerObj->SetActive(false);
    SoundBase::Instance->StopPlayingSound();
    HudController::Instance->ShowAllHudElements();
    TaskIconsManager::Instance->ShowAllTaskIconsFromMap();
    // Shown once, at the end of the first conversation that finds the record's index above 1.
    if (Record().ConversationIndex() > 1 && Record().isPlayButtonTutorialShown() == 0) {
        HudController::Instance->ShowPlayButtonTutorial();
        Record().SetIsPlayButtonTutorialShown(1);
    }
    StartStatusTimer();
}

// The conversation counts as active for two more seconds after its end. A repeated call, as when
// END is followed by RestoreMap, starts the two seconds over.
void ConversationManager::StartStatusTimer() {
    if (Record().ConversationIndex() == 1) TaskIconsManager::Instance->ShowTaskDesignTutorialSecondTime();
    Stop(statusTimer);
    statusTimer = CallAfter(2, [this] {
        isConversationActive = false;
        CurrentConversationIndex = -1;
    });
}

}  // namespace Corvella::Scripts
