#pragma once

#include "core/prelude.h"
#include "home/tasks/table_rows.h"

namespace Corvella::Scripts {

// clang-format off
enum class StoryStep {
    LINE, START, END, BLUEPRINT, PREVIEW, HIDE_TASKSICONS, SHOW_TASKSICONS, NAME_ENTER, HIDE_INTRO_BG,
    EXECUTE_DUMMY_ACTIVITY, CUTSCENE_WAIT_TIME, SFX_PLAY, SFX_STOP, SKIP_HIDE, SKIP_SHOW,
};
// clang-format on

/// One row of a story table.
struct ConversationData {
    float ConversationIndex = 0;
    float ActivityIndex = 0;
    std::string ConversationText;
    std::string CharacterRole;
    std::string expressions;
    StoryStep NextStep = StoryStep::LINE;
    int Value1 = 0;
    int Value2 = 0;
    std::string VoiceOver;
    Translations translations;
};

/// Loads the story tables as the player reaches them, and finds conversations in them.
class LoadConversations : public Component {
public:
    static inline Ref<LoadConversations> Instance;

    void LoadResourceText(float index);
    void LoadConverstationIfNotAvailable(float index);
    /// Also notes the last index of that table as loaded.
    std::string GetConverstaionFileName(float index);
    std::vector<ConversationData> GetConversationText(float index);
    std::vector<ConversationData> GetActivityTaskTexts(float activity, float index);

    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<ConversationData> RowsFrom(float ConversationData::*column, float value) const;

    std::vector<ConversationData> CdataList;
    float ConversationMaxLoadedIndex = 0;
};

}  // namespace Corvella::Scripts
