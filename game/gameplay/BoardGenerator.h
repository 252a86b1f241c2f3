#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "game/data/LevelData.h"
#include "game/data/ProductSet.h"

namespace game {

// The board of a level: resolves the level, generates and places its goods, takes the moves
// and runs the board boosters (contract; the board work fills in generation and play).
class BoardGenerator : public engine::Component {
 public:
  static constexpr int LAST_AUTHORED_LEVEL = 200;
  static constexpr int REPLAY_LOW = 50;    // replay levels are drawn from 50 ...
  static constexpr int REPLAY_HIGH = 200;  // ... up to 199
  static constexpr const char* REPLAY_FOR_KEY = "Board.ReplayFor";
  static constexpr const char* REPLAY_LEVEL_KEY = "Board.ReplayLevel";

  ProductSet productSetData;
  LevelData currentLv;
  engine::Handle<engine::GameObject> shelfRoot;  // root of the instantiated layout
  int shelfCount = 0;
  int singlePushCount = 0;
  int shelfDeepMax = 0;

  // Builds the current level; a content error (missing record or layout) is the result.
  engine::Status StartLevel();
  void ClearBoard();
  engine::Status ResolveLevel();

 private:
  int replayLevel_ = 0;
};

}  // namespace game
