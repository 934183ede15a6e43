#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Corvella::Scripts {

using CsvRow = std::vector<std::string>;

struct CSVReader {
    /// A field in quotes may hold commas and doubled quotes. A comma at the end of the line adds no field.
    static CsvRow SplitCsvLine(std::string_view line);
    /// One row for each line and a spare one, all as wide as the widest.
    static std::vector<CsvRow> SplitCsvGrid(std::string_view text);
};

/// Appends rows to a file of the data folder.
class CSVWriter {
public:
    explicit CSVWriter(std::string file) : file_(std::move(file)) {}

    /// Returns the line that was written.
    std::string WriteRow(const CsvRow& row) const;

private:
    std::string file_;
};

}  // namespace Corvella::Scripts
