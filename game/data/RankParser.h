#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "engine/platform/CsvReader.h"
#include "game/data/RankData.h"

namespace game {

// Reads the ranking table: four heading rows, then rankID, userName, score per row; blank rows
// at the end are no rows.
class RankParser : public engine::Component {
 public:
  static constexpr int HEADING_ROWS = 4;

  std::string levelCsvFile;  // the table's text
  std::string levelCsvName = "ranking.csv";
  std::vector<RankDataModel> rankDataList;

  static engine::Result<std::vector<RankDataModel>> Parse(const std::vector<engine::CsvRow>& rows,
                                                          const std::string& table);
  static engine::Result<std::vector<RankDataModel>> ParseText(const std::string& text,
                                                              const std::string& table);

 protected:
  void Start() override;
};

}  // namespace game
