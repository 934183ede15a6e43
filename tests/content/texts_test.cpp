/*
 * Checks the game's words as data, and the choice of a language as the player makes it. The tables
 * of the languages are compared with each other by key and place, while tasks and story rows,
 * which carry their own translations, go through ExpectTranslated. That helper collects
 * untranslated texts in a map that its caller compares with an empty one at the end, so that a
 * single failure lists them all. The remaining tests choose languages on the open map and look at
 * what is shown and saved.
 */
#include <map>
#include <ranges>
#include <regex>
#include <set>

#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/text/language_selection_manager.h"
#include "core/text/localization_service.h"
#include "core/utils/linq_utils.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "home/story/conversation_ui.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_task_card.h"
#include "platform/font.h"
#include "tests/content/content_test.h"

namespace Corvella::Scripts {
namespace {

/// Every key, with the places that its text has for values.
std::set<std::string> KeysAndPlaces(const LocalizationService::Table& table) {
    // Matches either a whole place, which "$1" puts back, or one other character, for which "$1"
    // is empty. The text "You got {0} coins" under the key "k" so becomes "k{0}". Places keep
    // their order, so "{1} {0}" differs from "{0} {1}".
    const std::regex allButPlaces(R"((\{\d\})|[^{])");
    std::set<std::string> keys;
    for (const auto& [key, text] : table) keys.insert(key + std::regex_replace(text, allButPlaces, "$1"));
    return keys;
}

void ExpectGlyphs(const std::string& text) {
    for (const TextLayout::Letter& letter : TextLayout(text, false).letters) {
        EXPECT_TRUE(Services().font->HasGlyph(letter.code)) << text;
    }
}

/// By the header of a language's column, the English texts that have no line there.
using Untranslated = std::map<std::string_view, std::vector<std::string>>;

void ExpectTranslated(const std::string& english, const Translations& translations, Untranslated& untranslated) {
    ExpectGlyphs(english);
    for (const LanguageInfo& language : Languages()) {
        // A language without a column of its own has no translations to look up here.
        if (language.column.empty()) continue;
        const std::string& text = translations.In(language.language);
        // A story row with a single letter counts as having no line.
        if (text.size() <= 1) untranslated[language.column].push_back(english);
        // The two signs have to come in equal numbers, as in "^so~"; only the counts are compared,
        // not the order.
        EXPECT_EQ(std::ranges::count(text, '^'), std::ranges::count(text, '~')) << text;
        ExpectGlyphs(text);
    }
}

/// A row of these kinds waits for a tap, which counts only while a line is showing.
bool WaitsForTap(StoryStep step) {
    using enum StoryStep;
    return step == LINE || step == END || step == SKIP_HIDE || step == SKIP_SHOW;
}

TEST_F(Content, EveryTextIsInEveryLanguageAndInTheFont) {
    OpenMap();
    // Read before the loop sets any language, so this relies on the map opening in English.
    const auto english = KeysAndPlaces(LocalizationService::GetLocalizationKeyValue());
    for (const LanguageInfo& language : Languages()) {
        LocalizationService::Instance->SetLocalization(std::string(language.table));
        // An assertion, because after a failed switch the rest would compare the wrong table.
        ASSERT_EQ(LocalizationService::Localization(), language.table);
        const LocalizationService::Table table = LocalizationService::GetLocalizationKeyValue();
        std::vector<std::string> unmatched;
        // Needs both sides sorted, which a std::set is. A key that only one side has is listed
        // once; a key whose places differ is listed in both forms, such as "k" and "k{0}".
        std::ranges::set_symmetric_difference(english, KeysAndPlaces(table), std::back_inserter(unmatched));
        EXPECT_EQ(unmatched, std::vector<std::string>{}) << language.table;
        std::ranges::for_each(std::views::values(table), ExpectGlyphs);
    }
    Untranslated untranslated;
    for (const TaskDataModel& task : TaskList::Instance->TaskDataObj)
        ExpectTranslated(task.TaskName, task.translations, untranslated);
    EXPECT_EQ(untranslated, Untranslated{});
}

/// Opens the language popup, and gives its tiles.
std::vector<Ref<Object>> ShowLanguageTiles(Driver& game) {
    // Waits a second after showing the popup, so that the tiles are measured and tapped once it
    // has had time to open.
    const Ref<Popup> popup = PopupManager::Instance->LanguageSelection->Show();
    game.Wait(1);
    return popup->object().Find("Panel/Languages")->Children();
}

TEST_F(Content, EveryLanguageHasATileInsideThePopupThatChoosesAndMarksIt) {
    OpenMap();
    std::vector<std::string_view> chosen;
    const std::size_t tiles = ShowLanguageTiles(*game).size();
    for (std::size_t i = 0; i < tiles; ++i) {
        // The popup is opened and its tiles are fetched anew in each round, so that nothing held
        // from before the last choice is used.
        const Ref<Object> tile = ShowLanguageTiles(*game)[i];
        const std::string path = tile->Path();
        const Rect inset = tile->Parent()->WorldRect();
        // Joining the tile to its parent's rectangle changes nothing only if the tile lies wholly
        // inside: 0 to 10 joined with 8 to 12 gives 0 to 12.
        EXPECT_EQ(inset.Union(tile->WorldRect()), inset) << path;
        Click(path);
        game->Wait(3);
        const Language language = LocalizationService::GetCurrentLanguageSelected();
        chosen.push_back(NameOf(language));
        EXPECT_EQ(Prefs().GetString(Pref::kLocalization), InfoOf(language).table) << path;
        EXPECT_EQ(Saved().PlayerLanguageSelected, NameOf(language)) << path;

        const std::string markOfTile = ShowLanguageTiles(*game)[i]->Path() + "/Mark";
        std::vector<std::string> marked;
        // Exactly one mark may be active, and it has to be the one on the tile just tapped.
        for (const Ref<Object>& mark : Scenes::FindComponent<LanguageSelectionManager>()->currentMarks) {
            if (mark->IsActive()) marked.push_back(mark->Path());
        }
        EXPECT_EQ(marked, std::vector{markOfTile});
    }
    const auto names = [](auto languages) {
        return LinqUtils::ToVector(languages | std::views::transform(NameOf<Language>));
    };
    std::vector<std::string_view> offered = names(ValuesOf<Language>());
    // Compared before the sorting below, so the list of languages must follow the order of the
    // enum too.
    EXPECT_EQ(offered, names(Languages() | std::views::transform(&LanguageInfo::language)));
    // The tiles may stand in any order, so both lists are sorted. Two tiles for one language, or a
    // language without a tile, still make them differ.
    std::ranges::sort(chosen);
    std::ranges::sort(offered);
    EXPECT_EQ(chosen, offered);
}

TEST_F(Content, ToDoCardsStayEnglish) {
    OpenMap();
    LocalizationService::Instance->ChooseLanguage(platform::SystemLanguage::German);
    // The map is loaded again after the choice, so that the card is filled with German already
    // set.
    game->LoadScene("2_MAP");
    game->Wait(0.2);
    EXPECT_EQ(Scenes::FindComponent<TodoTaskCard>()->TaskNameText->GetText(),
              TaskList::Instance->TaskDataObj.front().TaskName);
}

TEST_F(Content, NoStoryGetsStuckInAnyLanguage) {
    OpenMap();
    Untranslated untranslated;
    for (const std::vector<ConversationData>& rows : Conversations()) {
        SCOPED_TRACE(fmt::format("conversation {}", rows.front().ConversationIndex));
        EXPECT_EQ(rows.front().NextStep, StoryStep::START);
        EXPECT_EQ(rows.back().NextStep, StoryStep::END);
        bool handedOver = false;
        for (const ConversationData& row : rows) {
            // The addresses are compared, so START is allowed in the first row only.
            EXPECT_TRUE(&row == &rows.front() || row.NextStep != StoryStep::START);
            if (WaitsForTap(row.NextStep) && !handedOver) {
                // More than one character, because ExpectTranslated counts a text of a single
                // letter as no line.
                EXPECT_GT(row.ConversationText.size(), 1u);
                EXPECT_NE(CharacterNamed(row.CharacterRole), StoryCharacter::Unknown) << row.ConversationText;
                ExpectTranslated(row.ConversationText, row.translations, untranslated);
            } else {
                // Any other row has to be empty in all languages, as has a row that would wait for
                // a tap but comes after a PREVIEW.
                EXPECT_EQ(row.ConversationText, "");
                EXPECT_EQ(row.translations.texts, Translations().texts);
            }
            // Set after the row's own checks, so it takes effect from the next row on and then
            // stays.
            handedOver |= row.NextStep == StoryStep::PREVIEW;
        }
    }
    EXPECT_EQ(untranslated, Untranslated{});
}

}  // namespace
}  // namespace Corvella::Scripts
