#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "engine/resources/Prefab.h"
#include "game/data/GamePlaySetting.h"
#include "game/data/LevelData.h"
#include "game/data/ProductSet.h"
#include "game/gameplay/BoardDeal.h"

namespace engine {
class Random;
}  // namespace engine

namespace game {

class BoardBoosters;
class BoardTouch;
class ShelfController;
class WaresController;

// The board of a level: resolves the level, has its goods dealt (BoardDeal) and builds the
// shelves and goods. Its touch (BoardTouch) and its boosters (BoardBoosters) are components of
// their own beside it; the operations named after them here only pass the call on.
class BoardGenerator : public engine::Component {
 public:
  BoardGenerator();
  ~BoardGenerator() override;

  static constexpr int LAST_AUTHORED_LEVEL = 200;
  static constexpr int REPLAY_LOW = 50;    // replay levels are drawn from 50 ...
  static constexpr int REPLAY_HIGH = 200;  // ... up to 199
  static constexpr const char* REPLAY_FOR_KEY = "Board.ReplayFor";
  static constexpr const char* REPLAY_LEVEL_KEY = "Board.ReplayLevel";
  static constexpr int TUTORIAL_LEVEL = BoardDeal::TUTORIAL_LEVEL;
  static constexpr int RANDOM_PRODUCT_SET = 100000;

  // Content and neighbours, set when the scene is built.
  ProductSet productSetData;
  const GamePlaySetting* setting = nullptr;  // the deepest a layout's shelves may be
  // The level number to play; without it the board plays level 1.
  std::function<int()> levelToPlay;
  // Non-zero: the level's own draws (its product set and its deal) come from a source seeded
  // with this, not from the game's, so the same seed always deals the same board.
  uint32_t dealSeed = 0;
  engine::Handle<BoardTouch> touch;
  engine::Handle<BoardBoosters> boosters;

  // The level (ResolveLevel).
  LevelData currentLv;
  engine::Handle<engine::GameObject> shelfRoot;  // root of the instantiated layout
  int shelfCount = 0;                            // TRIPLE shelves
  int singlePushCount = 0;                       // SINGLE shelves
  int shelfDeepMax = 0;                          // rows per TRIPLE shelf

  // Generation.
  std::vector<engine::Handle<ShelfController>> shelfControllerList;
  std::vector<engine::Handle<ShelfController>> singlePushControllerList;
  std::vector<std::shared_ptr<const engine::Prefab>> waresTemplateList;  // null: missing
  std::vector<int> productIDList;
  int productPairCount = 0;
  // Which product goes where (GenerateTiles); the goods are made from its cells.
  BoardDeal deal;

  // Builds the current level; a content error (missing record, layout or goods template, an
  // empty product set, goods that do not fit the shelves) is the result.
  engine::Status StartLevel();
  void ClearBoard();
  engine::Status ResolveLevel();
  engine::Status PrepareProducts();
  // The deal of the level on this layout's shelves (DealBoard); a record that cannot be dealt
  // is the result.
  engine::Status GenerateTiles();
  void BuildShelves();
  void PlaceWares();
  int FindProductIndex(int id) const;

  // Touch (BoardTouch).
  bool TryPickWares();
  void DragSelected();
  ShelfController* RaycastShelf() const;

  // The board boosters (BoardBoosters).
  void ApplyHint();
  void ShuffleBoard();
  void ShuffleShelfRows(ShelfController& shelf);

 private:
  struct GoodsPool;
  // A shelf container's world pose, the same for all the goods put on it.
  struct ContainerPose {
    glm::mat4 toLocal{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    static ContainerPose Of(const ShelfController& shelf);
  };

  WaresController* CreateWares(int templateIndex, ShelfController& shelf, int row, int col,
                               const ContainerPose& container);
  // A new goods object of the template: one a cleared board left, put back as the template
  // makes it, or else instantiated.
  engine::GameObject* MakeGoods(int productID, const engine::Prefab& prefab);
  void PoolBoardGoods();
  void DestroyPooledGoods();

  engine::Status BuildLevel();
  // The source of the level's draws while StartLevel runs.
  engine::Random& DealRandom();

  int replayLevel_ = 0;
  engine::Random* dealRandom_ = nullptr;
  // Goods of the last cleared board, per product, to become the next level's goods; what the
  // next level does not take is destroyed once it is built.
  std::unique_ptr<GoodsPool> pool_;
  // Level records as read, by level number: the content does not change while the game runs.
  std::unordered_map<int, LevelData> levelRecords_;
};

}  // namespace game
