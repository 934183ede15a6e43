/*
 * Decides when a tutorial runs and walks through its steps. The level's PrepareTutorial state
 * starts the sequence for that level, or the game at once if there is nothing to show. Advance
 * opens a popup for each step, and the popup calls back through ShowNextTutorial or ResumePlay
 * when it is finished. Requests to explain a bonus arrive as a separate event and wait while
 * another sequence is running. `tut` tells whether one is running, so it must be null again when
 * the last step is over.
 */
#include "level/tutorial/tutorial_manager.h"

#include <map>

#include "board/field.h"
#include "core/save/player_progress_data.h"
#include "core/text/localization_service.h"
#include "engine/data/type.h"
#include "level/level_manager.h"
#include "level/tutorial/tutorial_game_popup.h"

namespace Corvella::Scripts {
namespace {

// Leads from a step's id to the key of its translated text. The views point at string literals,
// which live as long as the program; an entry built from a temporary string would dangle.
const std::map<std::string_view, std::string_view> kTextKeys{
    {"TUTORIAL_1_1", "tappiecesnext"},
    {"TUTORIAL_1_2", "clearalltheballoons"},
    {"TUTORIAL_0_1", "awesome!nowtouch"},
    {"TUTORIAL_0_2", "wonderful!tapconnected"},
    {"TUTORIAL_4_1", "breaktheboxes"},
    {"TUTORIAL_10_1", "removesone"},
    {"TUTORIAL_10_2", "touchablocktotryit"},
    {"TUTORIAL_11_1", "clearthepiece"},
    {"TUTORIAL_14_1", "removesarow"},
    {"TUTORIAL_14_2", "touchablocktotryit"},
    {"TUTORIAL_17_1", "removesacolumnofitems"},
    {"TUTORIAL_17_2", "touchablocktotryit"},
    {"TUTORIAL_19_1", "shufflesallcolored"},
    {"TUTORIAL_21_1", "matchpiecesnext"},
    {"TUTORIAL_31_1", "matchtheexact"},
    {"TUTORIAL_41_1", "bringtheflower"},
    {"TUTORIAL_51_1", "tut_lamp"},
    {"TUTORIAL_61_1", "tut_leaf"},
    {"TUTORIAL_71_1", "tut_coloredboxes"},
    {"TUTORIAL_81_1", "tut_fishpond"},
    {"TUTORIAL_101_1", "tut_cups"},
    {"TUTORIAL_121_1", "tut_flower"},
    {"TUTORIAL_141_1", "tut_cage"},
    {"TUTORIAL_161_1", "tut_bird"},
    {"TUTORIAL_181_1", "tut_ringbox"},
    {"TUTORIAL_201_1", "tut_juiceglass"},
    {"TUTORIAL_241_1", "tut_pot"},
    {"TUTORIAL_281_1", "tut_stone"},
    {"TUTORIAL_321_1", "tut_duckbubble"},
    {"TUTORIAL_351_1", "tut_honey"},
    {"TUTORIAL_401_1", "tut_vault"},
    {"TUTORIAL_451_1", "tut_stars"},
    {"TUTORIAL_501_1", "tut_juiceglasssingle"},
    {"TUTORIAL_551_1", "tut_balloongun"},
    {"TUTORIAL_601_1", "tut_fighterjet"},
    {"TUTORIAL_651_1", "tut_handwash"},
    {"TUTORIAL_701_1", "tut_cathouse"},
    {"TUTORIAL_751_1", "tut_ice"},
    {"TUTORIAL_801_1", "tut_birdhouse"},
    {"TUTORIAL_851_1", "tut_butterfly"},
    {"TUTORIAL_901_1", "tut_parcelbox"},
};

}  // namespace

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.Field("BonusLevelTutorialID", &TutorialManager::BonusLevelTutorialID)
        .Field("DoubleBonusLevelTutorialID", &TutorialManager::DoubleBonusLevelTutorialID);
}

void TutorialManager::OnEnable() {
    LevelManager::OnGamestateChanged.Subscribe(this, &TutorialManager::OnGamestateChanged);
    LevelManager::OnTutorialShow.Subscribe(this, &TutorialManager::OnTutorialShow);
}

void TutorialManager::OnDisable() {
    LevelManager::OnGamestateChanged.Unsubscribe(this);
    LevelManager::OnTutorialShow.Unsubscribe(this);
}

std::string TutorialManager::GetTutorialText(std::string_view step) {
    const auto key = kTextKeys.find(step);
    return key == kTextKeys.end() ? "" : Translate(key->second);
}

void TutorialManager::OnGamestateChanged(GameState state) {
    if (state != GameState::PrepareTutorial) return;
    PlayerProgressData& record = *PlayerProgressData::Instance;
    const TutorialLevel* sequence = TutorialSettings::Load().Find(LevelManager::Instance->levelNum);
    // A sequence runs once per level: with 14 recorded, level 14 goes straight to the game and
    // level 17 still gets its tutorial. A field played by the AI gets none.
    if (!sequence || record.TutorialOfBoosterShown() >= record.MatchLevelNum() || Field::Instance->AI()) {
        return StartGame();
    }
    Begin(sequence);
    // Recorded when the sequence begins, not when it ends, so one that is cut short is not shown
    // again.
    record.SetTutorialOfBoosterShown(record.MatchLevelNum());
}

void TutorialManager::OnTutorialShow(int id, PopupAlignmentOptions alignment, BonusItemTypes bonusType) {
    // There is room for one waiting lesson, and a newer request replaces it. Any id other than 2
    // selects the single-bonus sequence.
    waitingLesson_ = {id == 2 ? DoubleBonusLevelTutorialID : BonusLevelTutorialID, alignment, bonusType};
    // The tap that completes a step can itself make the player's first bonus.
    if (!tut) BeginWaitingLesson();
}

bool TutorialManager::BeginWaitingLesson() {
    // The running lesson is set before Begin, because Configure reads it for each step. With
    // nothing waiting it becomes empty, and Begin(nullptr) marks that no sequence is running.
    runningLesson_ = std::exchange(waitingLesson_, std::nullopt);
    Begin(runningLesson_ ? TutorialSettings::Load().Find(runningLesson_->sequence) : nullptr);
    return tut != nullptr;
}

void TutorialManager::Begin(const TutorialLevel* sequence) {
    tut = sequence;
    // Advance increments before it reads, so -1 makes the first step index 0.
    index = -1;
    if (tut) ShowNextTutorial(0);
}

void TutorialManager::ShowNextTutorial(float seconds) {
    // Input is held back for as long as the pause lasts, so the player cannot move between two
    // steps.
    if (seconds > 0) LevelManager::Instance->RestrictInputOnMatchLevel(seconds);
    CallAfter(seconds, [this] { Advance(); });
}

Routine TutorialManager::ShowNextTutorialAfterMove(float seconds) {
    // Waits for the running move first, so that the next step selects its pieces from a board that
    // has come to rest.
    co_await While([] { return LevelManager::Instance->IsMoveRunning(); });
    ShowNextTutorial(seconds);
}

void TutorialManager::Advance() {
    // The level may have been won or lost during the pause, and then no further step may open.
    if (!tut || LevelManager::Instance->IsDecided()) return;
    // With two windows the index goes through 0 and 1, and at 2 the sequence is over. A waiting
    // bonus lesson then takes precedence over the start of the game.
    if (++index < std::ssize(tut->windows)) {
        LevelManager::Instance->SetGameState(GameState::SwitchTutorial);
        Configure(tut->windows[index]);
    } else if (!BeginWaitingLesson()) {
        StartGame();
    }
}

void TutorialManager::ResumePlay() {
    // Goes to Playing without the objective banner, unlike the end of a sequence in Advance.
    if (!BeginWaitingLesson()) LevelManager::Instance->SetGameState(GameState::Playing);
}

void TutorialManager::StartGame() {
    constexpr int kLastLevelToSkipAfterLesson = 3;
    const PlayerProgressData& record = *PlayerProgressData::Instance;
    const int level = record.MatchLevelNum();
    // Both records are compared as level numbers. On level 3, records of 3 and 0 give 3 >= 3, so
    // the banner is skipped; on level 4 it is shown whatever they hold. Level 1 skips it
    // regardless.
    const bool hadLesson = std::max(record.isSingleBonusTutorialShown(), record.isDoubleBonusTutorialShown()) >= level;
    if (level == 1 || (hadLesson && level <= kLastLevelToSkipAfterLesson)) {
        // Set before the state changes, so it already holds when listeners hear of the new state.
        LevelManager::Instance->isSkipInitalObjectiveBanner = true;
    }
    LevelManager::Instance->SetGameState(GameState::ShowIngameObjective);
}

void TutorialManager::Configure(const TutorialLevelDescription& step) {
    const auto popup = Resources::Template(step.tutorialPopup)->Get<Popup>()->GetPopup(true).As<TutorialGamePopup>();
    // The popup gets its own copy, so the bonus lesson's changes below do not reach the shared
    // settings. All of this has to be in place before Show, since the popup selects its pieces
    // from the step.
    popup->step = step;
    if (runningLesson_) {
        popup->step.selection.selectBonusItemType = runningLesson_->BonusTutorialBonusType;
        popup->step.PopupAlignment = runningLesson_->BonusPopupAlignment;
    }
    popup->SetText(GetTutorialText(step.description));
    popup->noFade = step.noFade;
    popup->FadeAmount = 0.7f;
    popup->Show();
}

}  // namespace Corvella::Scripts
