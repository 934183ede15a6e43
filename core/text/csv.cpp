/*
 * Splits comma-separated text into rows of fields and writes such rows back to a file.
 * `SplitCsvGrid` cuts the text at line breaks and hands each line to `SplitCsvLine`, which takes
 * fields off the front of a shrinking view until it is empty. Since lines are cut first, a field
 * in quotes can't run over a line break.
 */
#include "core/text/csv.h"

#include <algorithm>
#include <ranges>

#include "engine/application.h"
#include "platform/files.h"

namespace Corvella::Scripts {
namespace {

/// Removes a field in quotes from the front of the line. Nothing when the line does not start with a whole one.
std::optional<std::string> TakeQuoted(std::string_view& line) {
    // The view is shortened only on success, so after a failure `TakePlain` still sees the whole
    // field. `"a""b",c` gives `a"b` and leaves `,c`, while `"a"b,c` is refused and then read
    // plainly as `"a"b`, quotes included.
    if (!line.starts_with('"')) return std::nullopt;
    std::string field;
    for (std::size_t i = 1; i < line.size(); ++i) {
        // The increment steps past the quote: `i` then stands on the second of a doubled pair,
        // which is added below, or just behind the closing one.
        if (line[i] == '"' && !line.substr(++i).starts_with('"')) {
            if (i < line.size() && line[i] != ',') break;
            line.remove_prefix(i);
            return field;
        }
        field += line[i];
    }
    return std::nullopt;
}

std::string TakePlain(std::string_view& line) {
    const std::string field(line.substr(0, line.find(',')));
    line.remove_prefix(field.size());
    return field;
}

std::string QuotedIfNeeded(const std::string& field) {
    if (field.find_first_of("\",") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char letter : field) quoted.append(letter == '"' ? 2 : 1, letter);
    return quoted + '"';
}

}  // namespace

CsvRow CSVReader::SplitCsvLine(std::string_view line) {
    // For a line of nothing but line ends the search gives `npos`, and adding 1 wraps it to 0,
    // which leaves an empty line.
    line = line.substr(0, line.find_last_not_of("\r\n") + 1);
    CsvRow fields;
    while (!line.empty()) {
        const std::optional<std::string> quoted = TakeQuoted(line);
        fields.push_back(quoted ? *quoted : TakePlain(line));
        // Taking the comma here keeps the loop moving even when the field was empty: `a,,b` gives
        // `a`, an empty field and `b`.
        if (line.starts_with(',')) line.remove_prefix(1);
    }
    return fields;
}

std::vector<CsvRow> CSVReader::SplitCsvGrid(std::string_view text) {
    std::vector<CsvRow> grid;
    std::size_t width = 0;
    for (const auto line : std::views::split(text, '\n')) {
        width = std::max(width, grid.emplace_back(SplitCsvLine({line.begin(), line.end()})).size());
    }
    grid.emplace_back();
    // Short rows are filled up with empty fields, so a column that exists in one row can be
    // indexed in the others.
    for (CsvRow& row : grid) row.resize(width);
    return grid;
}

std::string CSVWriter::WriteRow(const CsvRow& row) const {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) line += (i > 0 ? "," : "") + QuotedIfNeeded(row[i]);
    engine::Services().files->Append(file_, line + '\n');
    return line;
}

}  // namespace Corvella::Scripts
