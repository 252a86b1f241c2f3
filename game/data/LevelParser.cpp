/*
 * Turns the level table's CSV text into level records, all or nothing. Start hands the component's
 * text to ParseText, which splits it into rows and passes them to Parse; the first bad cell or
 * repeated level ends the read with an error. Only a table read to its end reaches levelDataList.
 */
#include "game/data/LevelParser.h"

#include <map>

#include "engine/core/Log.h"
#include "game/data/TableCells.h"

namespace game {

engine::Result<std::vector<LevelDataModel>> LevelParser::Parse(
    const std::vector<engine::CsvRow>& rows, const std::string& table) {
  std::vector<LevelDataModel> levels;
  std::map<int, int> rowOfLevel;  // rows counted from 1, as in messages
  const size_t count = TableRowCount(rows);
  for (size_t r = HEADING_ROWS; r < count; ++r) {
    const engine::CsvRow& row = rows[r];
    // Counted from 0, because ParseIntCell adds the 1 for its messages itself.
    const int rowIndex = static_cast<int>(r);
    LevelDataModel level;
    struct Cell {
      int column;
      const char* field;
      int* target;
    };
    const Cell cells[] = {{0, "ID", &level.ID},
                          {1, "sceneID", &level.sceneID},
                          {3, "time", &level.time},
                          {6, "totalProductCount", &level.totalProductCount},
                          {8, "dynamicProductSet", &level.dynamicProductSet},
                          {12, "singlePush", &level.singlePush}};
    for (const Cell& c : cells) {
      // A row may stop early: the cells it lacks leave their fields 0.
      if (static_cast<size_t>(c.column) >= row.size()) continue;
      const std::string& text = row[static_cast<size_t>(c.column)];
      // The marker leaves the field 0, which is FIRST_PRODUCT_SET. The match is exact, so "-" with
      // a space beside it goes on to ParseIntCell and fails.
      if (c.column == 8 && text == BLANK_MARKER) continue;
      auto value = ParseIntCell(text, table, rowIndex, c.column, c.field);
      if (!value) return engine::Error{value.message()};
      *c.target = *value;
    }
    if (row.size() > 13) {
      const std::string& cell = row[13];
      // "3|5" gives "3"; without a '|' find returns npos and substr takes the whole cell.
      std::string first = cell.substr(0, cell.find('|'));
      if (first != BLANK_MARKER) {
        auto value = ParseIntCell(first, table, rowIndex, 13, "roundsEmptyPlaceCount");
        if (!value) return engine::Error{value.message()};
        level.roundsEmptyPlaceCount = *value;
      }
    }
    // emplace keeps the earlier entry when the level is already there, so first->second is the row
    // that listed it first.
    if (auto [first, added] = rowOfLevel.emplace(level.ID, rowIndex + 1); !added) {
      return engine::Error{table + ": rows " + std::to_string(first->second) + " and " +
                           std::to_string(rowIndex + 1) + ": duplicate level " +
                           std::to_string(level.ID)};
    }
    levels.push_back(level);
  }
  return levels;
}

engine::Result<std::vector<LevelDataModel>> LevelParser::ParseText(const std::string& text,
                                                                   const std::string& table) {
  auto rows = engine::ParseCsv(text);
  if (!rows) return engine::Error{table + ": " + rows.message()};
  return Parse(*rows, table);
}

void LevelParser::Start() {
  // Cleared before parsing, so a failed read leaves an empty list, not the previous levels.
  levelDataList.clear();
  auto parsed = ParseText(levelCsvFile, levelCsvName);
  if (!parsed) {
    engine::Log::Error(parsed.message());
    return;
  }
  levelDataList = std::move(*parsed);
}

}  // namespace game
