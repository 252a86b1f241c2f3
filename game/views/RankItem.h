#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RankData.h"

namespace game {

// One row of a ranking board: rank number, medal for the first three, name and score.
class RankItem : public engine::Component {
 public:
  engine::Handle<engine::Text> rankTxt;
  engine::Handle<engine::Image> rankMedal;
  engine::Handle<engine::Text> userNameTxt;
  engine::Handle<engine::Text> scoreTxt;
  std::array<std::string, 3> medalSpr;  // ranks 1, 2 and 3

  // The monthly block of the table continues the all-time numbering (rankingSize + 1 on);
  // its rows count from 1 again on the board.
  void SetData(RankDataModel row, int rankingSize);
};

}  // namespace game
