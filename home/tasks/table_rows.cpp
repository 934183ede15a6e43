#include "home/tasks/table_rows.h"

#include <algorithm>
#include <charconv>

#include "core/text/localization_service.h"
#include "engine/data/resources.h"

namespace Corvella::Scripts {
namespace {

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

std::vector<TableRow> SplitTable(std::string_view name, std::string_view text, std::size_t columns) {
    const std::vector<std::string> lines = Split(text, '\n');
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

float NumberIn(std::string_view cell) {
    cell.remove_prefix(std::min(cell.find_first_not_of(' '), cell.size()));
    cell = cell.substr(0, cell.find_last_not_of(' ') + 1);
    float number = 0;
    const char* const end = cell.data() + cell.size();
    const bool isWhole = std::from_chars(cell.data(), end, number).ptr == end;
    return isWhole && std::abs(number) < 1e9f ? number : 0;
}

Translations Translations::From(const TableRow& row, std::size_t firstColumn) {
    Translations translations;
    std::copy_n(row.begin() + firstColumn, kColumns, translations.texts.begin());
    return translations;
}

const std::string& Translations::InCurrentLanguage(const std::string& english) const {
    using enum Language;
    static constexpr std::array kOrder{FRENCH,     GERMAN,  SPANISH, RUSSIAN, PORTUGUESE,
                                       INDONESIAN, ITALIAN, KOREAN,  JAPANESE};
    const std::size_t column =
        std::ranges::find(kOrder, LocalizationService::GetCurrentLanguageSelected()) - kOrder.begin();
    return column < kColumns && !texts[column].empty() ? texts[column] : english;
}

}  // namespace Corvella::Scripts
