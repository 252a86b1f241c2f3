#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace game {

// Reads one table cell as a decimal integer; the message names the table, row, cell and text.
engine::Result<int> ParseIntCell(std::string_view cell, std::string_view table, int row,
                                 int column, std::string_view field);

}  // namespace game
