/*
 * Reads whole-number cells and finds where a table's real rows end, for the table parsers. Both
 * jobs ignore spaces and tabs around a cell's text.
 */
#include "game/data/TableCells.h"

#include <charconv>

namespace game {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A row without cells is blank too.
bool IsBlank(const engine::CsvRow& row) {
  for (const std::string& cell : row) {
    if (!Trimmed(cell).empty()) return false;
  }
  return true;
}

}  // namespace

engine::Result<int> ParseIntCell(std::string_view cell, std::string_view table, int row, int column,
                                 std::string_view field) {
  const std::string_view text = Trimmed(cell);
  int value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // from_chars reports no number or one too large for int through ec, while ptr short of the end
  // catches trailing text: "12a" stops at the "a". A leading '+' is refused as well.
  if (text.empty() || ec != std::errc() || ptr != end) {
    return engine::Error{std::string(table) + ": row " + std::to_string(row + 1) + ", cell " +
                         std::to_string(column) + " (" + std::string(field) + "): \"" +
                         std::string(cell) + "\" is not a whole number"};
  }
  return value;
}

// Only the end is cut: a blank row between filled ones still counts.
size_t TableRowCount(const std::vector<engine::CsvRow>& rows) {
  size_t count = rows.size();
  while (count > 0 && IsBlank(rows[count - 1])) --count;
  return count;
}

}  // namespace game
