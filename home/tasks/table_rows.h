#pragma once

#include <map>
#include <string_view>

#include "core/prelude.h"
#include "core/text/language.h"

namespace Corvella::Scripts {

/// The cells of one line of the task table or of a story table.
using TableRow = std::vector<std::string>;

/// The cells of the first line.
TableRow HeaderOf(std::string_view text);
/// Every row below the header. One with fewer cells than the header or than `columns` is logged and left out.
std::vector<TableRow> SplitTable(std::string_view name, std::string_view text, std::size_t columns);
/// The text of a table of the content. A missing one is logged and reads as empty.
std::string ReadTable(const std::string& path);
/// 0 for a cell that holds no number.
float NumberIn(std::string_view cell);
inline int IntegerIn(std::string_view cell) { return static_cast<int>(NumberIn(cell)); }

/// A row's texts in the languages other than English.
struct Translations {
    /// Empty where the row has no text in that language.
    const std::string& In(Language language) const;
    /// A text that was not translated stays English.
    const std::string& InCurrentLanguage(const std::string& english) const;

    std::map<Language, std::string> texts;  ///< Only the cells that hold a text.
};

/// Which cells of a table's rows hold which language, found by the names in its header.
class TranslationColumns {
public:
    /// A column whose header names no language of the game is left alone.
    explicit TranslationColumns(const TableRow& header);
    Translations Of(const TableRow& row) const;

private:
    std::vector<std::pair<std::size_t, Language>> cells_;
};

}  // namespace Corvella::Scripts
