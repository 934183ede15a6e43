/*
 * Reads story tables into one growing list and cuts conversations out of it. An index is first
 * mapped to the table of its area, which is loaded if the index lies above the highest one noted
 * so far. The lookup then returns copies of the rows from the first match through the closing END
 * row, so the caller's rows stay valid when more are appended.
 */
#include "home/story/load_conversations.h"

#include <algorithm>
#include <array>

#include "core/save/player_progress_data.h"
#include "core/singleton.h"
#include "economy/analytics/analytics_manager.h"
#include "engine/base/enum_names.h"

namespace Corvella::Scripts {
namespace {

/// The columns before the translations.
constexpr std::size_t kFixedColumns = 9;
// The position in this list decides which indices a table covers: each takes the next kIdsPerArea
// of them, so entries must stay in area order.
constexpr std::array kTables{
    "A1_LIVINGROOM",     "A2_KITCHEN",          "A3_BEDROOM",    "A4_OFFICEDESK",  "A5_KIDSROOM",
    "A6_CAFE",           "A7_BATHROOM",         "A8_LUXURYROOM", "A9_PARTYLOUNGE", "A10_PRIVATEPOOL",
    "A11_BOUTIQUESTORE", "A12_GARAGE_ROCKBAND", "A13_BEACHSPA",  "A14_ROOFTOP",    "A15_WEDDINGVENUE",
};

// Cells are read by position, so the order of the columns is fixed. A step that is not a StoryStep
// name makes the row an ordinary LINE.
ConversationData ParseRow(const TableRow& cells, const TranslationColumns& translations) {
    return {.ConversationIndex = NumberIn(cells[0]),
            .ActivityIndex = NumberIn(cells[1]),
            .ConversationText = cells[2],
            .CharacterRole = cells[3],
            .expressions = cells[4],
            .NextStep = ParseEnum<StoryStep>(cells[5]).value_or(StoryStep::LINE),
            .Value1 = IntegerIn(cells[6]),
            .Value2 = IntegerIn(cells[7]),
            .VoiceOver = cells[8],
            .translations = translations.Of(cells)};
}

}  // namespace

void LoadConversations::OnCreate() {
    if (!ClaimInstance(Instance, *this)) Log::Info("Destory Called");
}

void LoadConversations::OnStart() { LoadResourceText(Record().ConversationIndex()); }

std::string LoadConversations::GetConverstaionFileName(float index) {
    // A negative index counts as 0. An index of kIdsPerArea + 2 gives block 1, so A2_KITCHEN, and
    // the noted maximum becomes 2 * kIdsPerArea - 1.
    const int block = std::max(static_cast<int>(index), 0) / Tasks::kIdsPerArea;
    const bool exists = block < std::ssize(kTables);
    ConversationMaxLoadedIndex = exists ? (block + 1) * Tasks::kIdsPerArea - 1 : -1;
    return exists ? kTables[block] : "";
}

void LoadConversations::LoadResourceText(float index) {
    const std::string name = GetConverstaionFileName(index);
    if (name.empty()) return;
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("LOAD_RESOURCEFILE_START_{}", index));
    const std::string table = ReadTable("Stories/" + name);
    const TranslationColumns translations(HeaderOf(table));
    for (const TableRow& cells : SplitTable(name, table, kFixedColumns)) {
        // Rows are added behind those of earlier tables, which stay available for lookup.
        CdataList.push_back(ParseRow(cells, translations));
    }
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("LOAD_RESOURCEFILE_END_{}", index));
}

void LoadConversations::LoadConverstationIfNotAvailable(float index) {
    // Reads just the table that holds this index, not the ones between it and the last loaded
    // table.
    if (index > ConversationMaxLoadedIndex) LoadResourceText(index);
}

std::vector<ConversationData> LoadConversations::GetConversationText(float index) {
    LoadConverstationIfNotAvailable(index);
    return RowsFrom(&ConversationData::ConversationIndex, index);
}

// The index serves to get the right table loaded; the rows themselves are found by activity.
std::vector<ConversationData> LoadConversations::GetActivityTaskTexts(float activity, float index) {
    LoadConverstationIfNotAvailable(index);
    return RowsFrom(&ConversationData::ActivityIndex, activity);
}

// Only the first row has to match the column; the rest follow by position up to END. If nothing
// matches, both searches stop at the end of the list and the result is empty.
std::vector<ConversationData> LoadConversations::RowsFrom(float ConversationData::*column, float value) const {
    const auto first = std::ranges::find(CdataList, value, column);
    const auto last = std::ranges::find(first, CdataList.end(), StoryStep::END, &ConversationData::NextStep);
    // The END row is part of the result. Without one, the rows run to the end of the list, and the
    // check avoids stepping past it.
    return {first, last == CdataList.end() ? last : last + 1};
}

}  // namespace Corvella::Scripts
