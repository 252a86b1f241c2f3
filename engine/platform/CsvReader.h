#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

using CsvRow = std::vector<std::string>;

// Comma-separated rows. Double quotes quote a field ("" inside is one quote); a quoted field may
// hold commas and line breaks (CRLF inside it reads as LF), and text after its closing quote is
// kept; a quote that does not open a field is an ordinary character. CRLF and LF end rows; a
// trailing line ending adds no row, but an empty line is a row of one empty field, so rows line
// up with lines when no field spans lines. A leading UTF-8 byte-order mark is skipped. An
// unterminated quote is an error naming the line where its field began (lines counted from 1).
Result<std::vector<CsvRow>> ParseCsv(std::string_view text);

}  // namespace engine
