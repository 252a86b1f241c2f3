/*
 * Holds the ranking as a list of numbered, named scores.
 */
#pragma once

#include <string>
#include <vector>

namespace game {

struct RankDataModel {
  int rankID = 0;
  std::string userName;
  int score = 0;
};

struct RankData {
  std::vector<RankDataModel> rankDataList;
};

}  // namespace game
