/*
 * Turns the comma-separated text of a table into rows of cells, and reads numbers and translations
 * out of them. ReadTable fetches the text, HeaderOf cuts out the first line and SplitTable the
 * rows below it. TranslationColumns is built once from the header and then picks the translated
 * cells of a row by position.
 */
#include "home/tasks/table_rows.h"

#include <algorithm>
#include <charconv>

#include "core/text/localization_service.h"
#include "engine/data/resources.h"

namespace Corvella::Scripts {
namespace {

// Starts with one empty part, so the result is never empty: "a,,b" gives three parts and an empty
// text gives one. Quotes have no special meaning, so a cell cannot hold the separator.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char byte : text) {
        if (byte == separator) {
            parts.emplace_back();
        } else if (byte != '\r') {
            parts.back() += byte;
        }
    }
    return parts;
}

}  // namespace

TableRow HeaderOf(std::string_view text) { return Split(text.substr(0, text.find('\n')), ','); }

std::vector<TableRow> SplitTable(std::string_view name, std::string_view text, std::size_t columns) {
    const std::vector<std::string> lines = Split(text, '\n');
    // With 6 columns asked for and 8 in the header, a row of 7 is left out. Callers may therefore
    // index the columns they asked for without a check.
    columns = std::max(columns, HeaderOf(text).size());
    std::vector<TableRow> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        TableRow row = Split(lines[i], ',');
        if (row.size() < columns) {
            Log::Error("{}, line {}: {} cells where {} are needed", name, i + 1, row.size(), columns);
        } else {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::string ReadTable(const std::string& path) {
    const std::optional<std::string> text = Resources::Table(path);
    if (!text) Log::Error("There is no table \"{}\"", path);
    return text.value_or("");
}

// Spaces around the number are cut, but anything else left over, as in "12x", makes the cell 0.
// The bound turns infinity and NaN into 0 too, and keeps the cast in IntegerIn within the range of
// an int.
float NumberIn(std::string_view cell) {
    cell.remove_prefix(std::min(cell.find_first_not_of(' '), cell.size()));
    cell = cell.substr(0, cell.find_last_not_of(' ') + 1);
    float number = 0;
    const char* const end = cell.data() + cell.size();
    const bool isWhole = std::from_chars(cell.data(), end, number).ptr == end;
    return isWhole && std::abs(number) < 1e9f ? number : 0;
}

const std::string& Translations::In(Language language) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kNone;
    const auto text = texts.find(language);
    return text == texts.end() ? kNone : text->second;
}

// The result may refer to the argument itself, so the English text must live as long as the result
// is used.
const std::string& Translations::InCurrentLanguage(const std::string& english) const {
    const std::string& text = In(LocalizationService::GetCurrentLanguageSelected());
    return text.empty() ? english : text;
}

TranslationColumns::TranslationColumns(const TableRow& header) {
    for (const LanguageInfo& language : Languages()) {
        const auto column = std::ranges::find(header, language.column);
        // Without the first test, a language that has no column name would match a blank header
        // cell.
        if (!language.column.empty() && column != header.end()) {
            cells_.emplace_back(column - header.begin(), language.language);
        }
    }
}

Translations TranslationColumns::Of(const TableRow& row) const {
    Translations translations;
    for (const auto& [cell, language] : cells_) {
        if (cell < row.size() && !row[cell].empty()) translations.texts.emplace(language, row[cell]);
    }
    return translations;
}

}  // namespace Corvella::Scripts
