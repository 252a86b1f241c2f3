/*
 * Turns the ranking table's CSV text into rank records in table order. Start passes the
 * component's text through ParseText to Parse, and rankDataList is filled only when every row was
 * read.
 */
#include "game/data/RankParser.h"

#include "engine/core/Log.h"
#include "game/data/TableCells.h"

namespace game {

engine::Result<std::vector<RankDataModel>> RankParser::Parse(
    const std::vector<engine::CsvRow>& rows, const std::string& table) {
  std::vector<RankDataModel> ranks;
  const size_t count = TableRowCount(rows);
  for (size_t r = HEADING_ROWS; r < count; ++r) {
    const engine::CsvRow& row = rows[r];
    RankDataModel model;
    // Missing cells keep the defaults: a row holding just "7" gives rankID 7, an empty name and
    // score 0.
    if (row.size() > 0) {
      auto id = ParseIntCell(row[0], table, static_cast<int>(r), 0, "rankID");
      if (!id) return engine::Error{id.message()};
      model.rankID = *id;
    }
    // The name is taken exactly as the CSV reader gives it, spaces included.
    if (row.size() > 1) model.userName = row[1];
    if (row.size() > 2) {
      auto score = ParseIntCell(row[2], table, static_cast<int>(r), 2, "score");
      if (!score) return engine::Error{score.message()};
      model.score = *score;
    }
    ranks.push_back(std::move(model));
  }
  return ranks;
}

engine::Result<std::vector<RankDataModel>> RankParser::ParseText(const std::string& text,
                                                                 const std::string& table) {
  auto rows = engine::ParseCsv(text);
  if (!rows) return engine::Error{table + ": " + rows.message()};
  return Parse(*rows, table);
}

void RankParser::Start() {
  // Emptied first, so after an error no old ranking remains.
  rankDataList.clear();
  auto parsed = ParseText(levelCsvFile, levelCsvName);
  if (!parsed) {
    engine::Log::Error(parsed.message());
    return;
  }
  rankDataList = std::move(*parsed);
}

}  // namespace game
