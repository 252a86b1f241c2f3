#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/platform/CsvReader.h"

namespace game {

// Reads one table cell as a decimal integer; the message names the table, row, cell and text.
engine::Result<int> ParseIntCell(std::string_view cell, std::string_view table, int row, int column,
                                 std::string_view field);

// How many rows the table has once the blank rows at its end are left off: spreadsheets and
// editors often save empty lines, or rows of empty cells, after the last one.
size_t TableRowCount(const std::vector<engine::CsvRow>& rows);

}  // namespace game
