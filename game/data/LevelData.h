#pragma once

namespace game {

// One level as authored; read-only while playing.
struct LevelData {
  int ID = 0;
  int sceneID = 0;
  int time = 0;  // seconds; -1 stands for 200 s
  int totalProductCount = 0;
  int dynamicProductSet = 0;  // 100000 picks a product set at random
  int singlePush = 0;
  int roundsEmptyPlaceCount = 0;
};

// One row of the level table; a cell that is absent leaves its field 0.
struct LevelDataModel : LevelData {};

}  // namespace game
