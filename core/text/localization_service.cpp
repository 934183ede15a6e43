/*
 * Loads the text table of one language into memory and answers keys from it. Each change of
 * language ends in `SetLocalization` by name, which swaps the table and then tells the
 * subscribers. The choice itself lives in the preferences, from which `Initialize` reads it back,
 * while the static `_localization` holds the name of the language in use. The free functions below
 * work on the texts, and `Translate` needs the service to have been created.
 */
#include "core/text/localization_service.h"

#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/text/csv.h"
#include "core/utils/linq_utils.h"
#include "core/utils/safety_action.h"
#include "engine/data/resources.h"

namespace Corvella::Scripts {
namespace {

using Table = LocalizationService::Table;

// Skips the header row and files each row's text under its first field. Empty fields are passed
// over, so `key,,text` stores `text`. The first text of a key wins; a later one, even in the same
// row, is logged and dropped.
std::optional<Table> LoadTable(const std::string& language) {
    const auto text = Resources::Table(LocalizationService::LocalizationPath + language);
    if (!text) return std::nullopt;
    const std::vector<CsvRow> grid = CSVReader::SplitCsvGrid(*text);
    Table table;
    for (const CsvRow& row : grid | std::views::drop(1)) {
        for (const std::string& field : row | std::views::drop(1)) {
            if (row[0].empty() || field.empty()) continue;
            if (!table.emplace(row[0], field).second) Log::Error("Key {} already exist", row[0]);
        }
    }
    return table;
}

std::vector<std::string> KeysOf(const Table& table) { return LinqUtils::ToVector(std::views::keys(table)); }

}  // namespace

void LocalizationService::OnCreate() {
    // Set before the table is loaded, since subscribers that are told of the change may call
    // `Translate`, which goes through `Instance`.
    Instance = this;
    Initialize();
}

std::string LocalizationService::GetTextByKey(std::string_view key) const {
    if (key.empty()) return "[EMPTY]";
    const auto entry = localizationLibrary.find(key);
    return entry == localizationLibrary.end() ? fmt::format("[ERROR KEY {}]", key) : entry->second;
}

std::vector<std::string> LocalizationService::GetLocalizations() const { return KeysOf(localizationLibrary); }

void LocalizationService::SetLocalization(const std::string& name) {
    std::optional<Table> table = LoadTable(name);
    // The comparison of names ends the recursion: `LoadDefault` comes back here with the default
    // name, and if that table is missing too, the library is just left empty.
    if (!table && name != DefaultLocalizationName) return LoadDefault();
    _localization = name;
    localizationLibrary = std::move(table).value_or(Table());
    // Comes last, so that subscribers already read the new name and the new texts.
    SafetyAction::SafeInvoke(std::cref(OnChangeLocalization));
}

void LocalizationService::SetLocalization(Language language) {
    Prefs().SetString(Pref::kLocalization, GetLanguageString(language));
    Initialize();
}

void LocalizationService::ChooseLanguage(Language language) {
    SetLocalization(language);
    // Records the language that is really in use, not the argument: when the chosen table can't be
    // loaded, this is `ENGLISH`.
    Record().SetPlayerLanguageSelected(std::string(NameOf(GetCurrentLanguageSelected())));
}

std::string LocalizationService::GetLocalization() {
    return Prefs().GetString(Pref::kLocalization, DefaultLocalizationName);
}

Language LocalizationService::GetCurrentLanguageSelected() {
    // The static name can be one that no row has, as `SetEditorLanguage` takes any string; that
    // counts as English.
    const auto row = std::ranges::find(Languages(), _localization, &LanguageInfo::table);
    return row == Languages().end() ? Language::ENGLISH : row->language;
}

std::string LocalizationService::GetLanguageString(Language language) { return std::string(InfoOf(language).table); }

std::string LocalizationService::GetLocalizedStringOfLanguageSelected() const {
    return GetTextByKey(InfoOf(GetCurrentLanguageSelected()).nameKey);
}

std::vector<std::string> LocalizationService::GetLocalizationKeys() { return KeysOf(GetLocalizationKeyValue()); }

Table LocalizationService::GetLocalizationKeyValue() { return LoadTable(_localization).value_or(Table()); }

std::string Translate(std::string_view key) { return LocalizationService::Instance->GetTextByKey(key); }

std::string ParceNewLine(std::string text) {
    // Each replacement makes the text one character shorter, and the search goes on from the same
    // position.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

// Places have a single digit, so `{10}` is copied as it stands. With `02` and `05`, `{0}h {1}m`
// becomes `02h 05m`. Values go straight to the result and are not searched for places themselves.
std::string FillPlaces(std::string_view format, const std::vector<std::string>& values) {
    std::string text;
    while (!format.empty()) {
        const bool isPlace = format.size() >= 3 && format[0] == '{' && format[2] == '}';
        const std::string* value = isPlace ? LinqUtils::TryGetElement(values, format[1] - '0') : nullptr;
        text += value ? *value : format.substr(0, 1);
        format.remove_prefix(value ? 3 : 1);
    }
    return text;
}

std::string VersionLine() { return Translate("version") + " : " + Services().device->AppVersion(); }

void RequireTextKey(const std::string& key) {
    // Loaded on the first call and kept, so checking many keys reads the table once, whatever
    // language is current.
    static const Table kEnglish = LoadTable(LocalizationService::DefaultLocalizationName).value_or(Table());
    if (!kEnglish.contains(key)) throw DataError("the English table has no text " + key);
}

}  // namespace Corvella::Scripts
