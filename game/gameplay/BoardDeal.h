#pragma once

#include <vector>

#include "engine/core/Result.h"
#include "game/data/LevelData.h"
#include "game/gameplay/ProductPool.h"
#include "game/gameplay/ShelfCell.h"
#include "game/gameplay/ShelfTile.h"

namespace engine {
class Random;
}

namespace game {

// The shelves of a layout as the deal sees them: how many of each kind.
struct ShelfShapes {
  int tripleShelves = 0;
  int singleShelves = 0;
};

// Which product goes into which place of which row of which shelf, decided on plain integer
// lists before any scene object exists. Tile t is row t / S of TRIPLE shelf t % S (S shelves),
// so the first S tiles are the front rows. DealBoard runs the steps below in their order; each
// is public so that one can be looked at on its own.
class BoardDeal {
 public:
  static constexpr int EMPTY_PLACE = -1;
  static constexpr int UNFILLED = 0;
  static constexpr int TUTORIAL_LEVEL = 1;
  static constexpr int DEPTH_STEPS = 3;
  static constexpr int SINGLE_SHELF_GOODS = 4;  // one per row of a SINGLE shelf, front first
  // More places than any layout holds: a record past these is refused, not dealt.
  static constexpr int MAX_TILES = 1'000'000;
  static constexpr int MAX_SINGLE_SHELVES = 10'000;

  BoardDeal() = default;
  // A deal not yet run of `level` on `shelves`, `rows` deep, from the product set's ids.
  BoardDeal(const LevelData& level, ShelfShapes shelves, std::vector<int> productIDs, int rows);

  // What the deal is made from.
  LevelData level;
  ShelfShapes shelves;
  std::vector<int> productIDList;
  int shelfDeepMax = 0;  // rows per TRIPLE shelf

  // What it makes, step by step.
  std::vector<int> productPairCountList;  // triples per product, parallel to productIDList
  int positivePair = 0;                   // the empty places' budget, counted in tiles
  std::vector<ProductPool> productPoolList;
  std::vector<ShelfTile> originalTileList;
  std::vector<int> singlePushTileList;  // SINGLE_SHELF_GOODS per SINGLE shelf
  std::vector<ShelfCell> cellListData;  // one per TRIPLE shelf, front row first
  // Places the fill could not give a product, and goods left over once every place was dealt.
  int unfilledPlaces = 0;
  int leftoverGoods = 0;

  engine::Status CountTriplesPerProduct();
  void BuildProductPools();
  // Draws from `random` only where SINGLE shelves take goods (ShuffleSinglePushTiles).
  void FillTiles(engine::Random& random);
  void SwapInsideTiles(engine::Random& random);
  void ShuffleFrontTiles(engine::Random& random);
  void ShuffleBackTiles(engine::Random& random);
  void ShuffleSinglePushTiles(engine::Random& random);
  void BuildShelfCells();
  // Drops the used-up pools at the front; the first pool with entries, or -1.
  int FirstNonEmptyPool();
  // The fill's shortfall, if any, as the content error it is.
  engine::Status Shortfall() const;

 private:
  // One entry from the pools in rotation (see FillTiles); false when every pool is used up.
  bool TakeInRotation(int& rotation, int& entry);
  ProductPool* EmptyPool();
  void RemoveEmptyPool();
};

// Rows per TRIPLE shelf: the level's starting depth, deepened at most DEPTH_STEPS times until
// the shelves hold every triple and one empty tile per shelf.
int DealDepth(const LevelData& level, int tripleShelves);

// The whole deal of a level: a bad record, shelves or product ids, and content whose goods do not
// fit the places, are errors naming the level. The same record, shelves, ids and random state
// give the same deal.
engine::Result<BoardDeal> DealBoard(const LevelData& level, ShelfShapes shelves,
                                    const std::vector<int>& productIDs, engine::Random& random);

}  // namespace game
