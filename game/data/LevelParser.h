#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "engine/platform/CsvReader.h"
#include "game/data/LevelData.h"

namespace game {

// Reads the level table: four heading rows, then one level per row. Cells 0, 1, 3, 6, 8, 12
// and 13 are read; cell 8 may hold the blank marker; cell 13 is split at '|' and its first
// piece read. Blank rows at the end are no rows; a level listed twice is an error naming both
// rows. The content build uses it to write the per-level records the game loads.
class LevelParser : public engine::Component {
 public:
  static constexpr const char* BLANK_MARKER = "-";
  static constexpr int HEADING_ROWS = 4;

  std::string levelCsvFile;                 // the table's text
  std::string levelCsvName = "levels.csv";  // for messages
  std::vector<LevelDataModel> levelDataList;

  static engine::Result<std::vector<LevelDataModel>> Parse(const std::vector<engine::CsvRow>& rows,
                                                           const std::string& table);
  static engine::Result<std::vector<LevelDataModel>> ParseText(const std::string& text,
                                                               const std::string& table);

 protected:
  void Start() override;
};

}  // namespace game
