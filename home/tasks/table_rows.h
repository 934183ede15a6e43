#pragma once

#include <array>
#include <string_view>

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The cells of one line of the task table or of a story table.
using TableRow = std::vector<std::string>;

/// Every row below the header. One with fewer than `columns` cells is logged and left out.
std::vector<TableRow> SplitTable(std::string_view name, std::string_view text, std::size_t columns);
/// The text of a table of the content. A missing one is logged and reads as empty.
std::string ReadTable(const std::string& path);
/// 0 for a cell that holds no number.
float NumberIn(std::string_view cell);
inline int IntegerIn(std::string_view cell) { return static_cast<int>(NumberIn(cell)); }

/// The nine columns in which both kinds of table end.
struct Translations {
    static constexpr std::size_t kColumns = 9;

    static Translations From(const TableRow& row, std::size_t firstColumn);
    /// A text that was not translated stays English.
    const std::string& InCurrentLanguage(const std::string& english) const;

    std::array<std::string, kColumns> texts;
};

}  // namespace Corvella::Scripts
