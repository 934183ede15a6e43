#pragma once

#include "core/prelude.h"
#include "level/game_state.h"

namespace Corvella::Scripts {

struct TutorialLevel;
struct TutorialLevelDescription;
enum class BonusItemTypes;

/// Runs the tutorial sequences, a popup a step, in step with the level's states.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> Instance;
    static void Describe(Type<TutorialManager>& type);

    /// Leaves the tutorial for the objective banner, or for play itself on the first levels.
    static void StartGame();
    /// Empty for an unknown step id.
    static std::string GetTutorialText(std::string_view step);

    void ShowNextTutorial(float seconds);
    /// The same, once no move is being played out.
    Routine ShowNextTutorialAfterMove(float seconds);
    /// Cuts the running sequence short and goes straight to play.
    void ResumePlay();
    void Configure(const TutorialLevelDescription& step);

    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    int BonusLevelTutorialID = -100;
    int DoubleBonusLevelTutorialID = -101;
    bool isAnyTutorialShowing = false;

private:
    /// What the level asked to have explained.
    struct BonusLesson {
        int sequence;
        PopupAlignmentOptions BonusPopupAlignment;
        BonusItemTypes BonusTutorialBonusType;
    };

    void OnGamestateChanged(GameState state);
    void OnTutorialShow(int id, PopupAlignmentOptions alignment, BonusItemTypes bonusType);
    void Begin(const TutorialLevel* sequence);
    void Advance();
    /// Whether the sequence that has ended gave way to a bonus sequence that had been waiting for it.
    bool BeginWaitingLesson();

    const TutorialLevel* tut = nullptr;  ///< Null between sequences.
    int index = -1;
    std::optional<BonusLesson> runningLesson_;
    std::optional<BonusLesson> waitingLesson_;
};

}  // namespace Corvella::Scripts
