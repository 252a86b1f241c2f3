#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "engine/resources/Prefab.h"
#include "game/data/LevelData.h"
#include "game/data/ProductSet.h"
#include "game/gameplay/BoardDeal.h"
#include "game/gameplay/HintFlight.h"

namespace engine {
class RectTransform;
}

namespace game {

class ShelfController;
class WaresController;
struct HintItem;

// The board of a level: resolves the level, decides which goods go where and builds the
// shelves and goods, turns touches into moves, and runs the hint and the shuffle.
class BoardGenerator : public engine::Component {
 public:
  static constexpr int LAST_AUTHORED_LEVEL = 200;
  static constexpr int REPLAY_LOW = 50;    // replay levels are drawn from 50 ...
  static constexpr int REPLAY_HIGH = 200;  // ... up to 199
  static constexpr const char* REPLAY_FOR_KEY = "Board.ReplayFor";
  static constexpr const char* REPLAY_LEVEL_KEY = "Board.ReplayLevel";
  static constexpr int TUTORIAL_LEVEL = BoardDeal::TUTORIAL_LEVEL;
  static constexpr int RANDOM_PRODUCT_SET = 100000;
  static constexpr float RAY_LENGTH = 100.0f;
  static constexpr float DRAG_LIFT = 2.0f;  // world z in front of where the item was picked
  static constexpr float HINT_FLIGHT_SECONDS = 0.25f;
  static constexpr float HINT_SECONDS = 1.0f;

  // Content, set when the scene is built.
  ProductSet productSetData;
  int shelfLayerMask = 0;
  int waresLayerMask = 0;
  // The part of the screen where the board shows between the interface bands: the hinted goods
  // fly inside it (HintFlight). Without it they take their preferred points.
  engine::Handle<engine::RectTransform> hintArea;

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

  // Play.
  engine::Handle<WaresController> currentSelectWares;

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

  bool TryPickWares();
  void DragSelected();
  ShelfController* RaycastShelf() const;

  // The board boosters.
  void ApplyHint();
  void ShuffleBoard();
  void ShuffleShelfRows(ShelfController& shelf);

 protected:
  void Update(float deltaTime) override;

 private:
  void Release();
  // Where the hint sends the goods it found, on this screen.
  HintFlight PlanHintFlight(const std::vector<HintItem>& found) const;
  // The held item back to the place it was taken from.
  void ReturnSelected();
  WaresController* CreateWares(int templateIndex, ShelfController& shelf, int row, int col);

  int replayLevel_ = 0;
  float dragDepth_ = 0.0f;
  glm::vec3 touchScreenPoint_{0.0f};
  glm::vec3 touchWorldPoint_{0.0f};
  engine::Handle<ShelfController> dropShelf_;
};

}  // namespace game
