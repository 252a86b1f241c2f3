/*
 * Deals a level's goods onto its shelves and refuses a deal that does not come out even. DealBoard
 * runs the steps in order: depth, input checks, triple counts, pools, a flat list of rows filled
 * from the pools, shuffles, and last the cut into shelves. Holes are dealt from a pool of their
 * own, like goods. The flat list holds the front rows of all TRIPLE shelves first, then each
 * deeper layer, and the filling, the shuffles and the cut all rely on that layout.
 */
#include "game/gameplay/BoardDeal.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "game/data/ContentPaths.h"
#include "game/data/LevelRules.h"

namespace game {

using engine::Concat;

BoardDeal::BoardDeal(const LevelData& level, ShelfShapes shelves, std::vector<int> productIDs,
                     int rows)
    : level(level), shelves(shelves), productIDList(std::move(productIDs)), shelfDeepMax(rows) {}

// Adds rows to the level's own value until the TRIPLE shelves can hold all the triples plus one
// spare row each, for at most DEPTH_STEPS steps. With 4 shelves, 10 triples and a start of 2, the
// need is 14 rows: 8 and 12 fall short, 16 is enough, so two steps give depth 4. The sums are
// 64-bit because this runs before the level's numbers are checked.
int DealDepth(const LevelData& level, int tripleShelves) {
  const int64_t shelves = tripleShelves;
  const int64_t need = static_cast<int64_t>(level.totalProductCount) + shelves;
  int depth = level.singlePush;
  for (int step = 0; step < BoardDeal::DEPTH_STEPS; ++step) {
    if (shelves * depth < need) ++depth;
  }
  return depth;
}

// --- triples and pools ----------------------------------------------------------------------

engine::Status BoardDeal::CountTriplesPerProduct() {
  productPairCountList.assign(productIDList.size(), 0);
  if (productIDList.empty()) {
    return engine::Error{"no product ids to deal triples to"};
  }
  // Triples go round the products in turn: 7 triples over 3 products give 3, 2 and 2.
  for (int t = 0; t < level.totalProductCount; ++t) {
    ++productPairCountList[static_cast<size_t>(t) % productIDList.size()];
  }
  // Rows left over when each triple is counted as one full row; zero or less means there are none
  // to spare.
  positivePair = shelves.tripleShelves * shelfDeepMax - level.totalProductCount;
  return engine::Status::Ok();
}

// Makes goods and holes add up to the places: 2 TRIPLE shelves of 2 rows have 12 places, so 2
// triples bring 6 goods and 6 holes. The hole pool goes last, so removing it leaves the indices of
// the product pools unchanged.
void BoardDeal::BuildProductPools() {
  productPoolList.clear();
  for (size_t i = 0; i < productIDList.size(); ++i) {
    ProductPool pool;
    pool.productID = productIDList[i];
    pool.productList.assign(3 * static_cast<size_t>(productPairCountList[i]), productIDList[i]);
    productPoolList.push_back(std::move(pool));
  }
  ProductPool empty;
  empty.productID = EMPTY_PLACE;
  if (positivePair > 0)
    empty.productList.assign(3 * static_cast<size_t>(positivePair), EMPTY_PLACE);
  // The goods of the SINGLE shelves leave as many places of the TRIPLE shelves empty.
  if (shelves.singleShelves >= 1) {
    empty.productList.insert(empty.productList.end(),
                             SINGLE_SHELF_GOODS * static_cast<size_t>(shelves.singleShelves),
                             EMPTY_PLACE);
  }
  productPoolList.push_back(std::move(empty));
}

// The pointer leads into productPoolList, so it must not be kept across adding or removing a pool.
ProductPool* BoardDeal::EmptyPool() {
  for (auto& pool : productPoolList) {
    if (pool.productID == EMPTY_PLACE) return &pool;
  }
  return nullptr;
}

void BoardDeal::RemoveEmptyPool() {
  productPoolList.erase(
      std::remove_if(productPoolList.begin(), productPoolList.end(),
                     [](const ProductPool& p) { return p.productID == EMPTY_PLACE; }),
      productPoolList.end());
}

// Drops used-up pools from the front as it looks, so the answer is index 0, or -1 when no goods
// remain.
int BoardDeal::FirstNonEmptyPool() {
  while (!productPoolList.empty() && productPoolList.front().IsEmpty()) {
    productPoolList.erase(productPoolList.begin());
  }
  return productPoolList.empty() ? -1 : 0;
}

// Hands out one good and sets j for the next call; false means every pool is used up. Erasing an
// emptied pool shifts the later ones down before j advances: with pools A, B, C, emptying A at j =
// 0 leaves B, C and j = 1, so C serves next and B waits until j wraps to 0.
bool BoardDeal::TakeInRotation(int& j, int& entry) {
  if (j < 0 || j >= static_cast<int>(productPoolList.size())) j = FirstNonEmptyPool();
  if (j < 0) return false;
  auto at = [this](int k) { return productPoolList.begin() + k; };
  if (productPoolList[static_cast<size_t>(j)].IsEmpty()) {
    // A pool with nothing to give is dropped and the first one with goods serves this turn.
    productPoolList.erase(at(j));
    j = FirstNonEmptyPool();
    if (j < 0) return false;
    entry = productPoolList[static_cast<size_t>(j)].Take();
    if (productPoolList[static_cast<size_t>(j)].IsEmpty()) productPoolList.erase(at(j));
    return true;
  }
  entry = productPoolList[static_cast<size_t>(j)].Take();
  if (productPoolList[static_cast<size_t>(j)].IsEmpty()) productPoolList.erase(at(j));
  const int pools = static_cast<int>(productPoolList.size());
  j = j < pools - 1 ? j + 1 : 0;
  return true;
}

// --- tiles ----------------------------------------------------------------------------------

void BoardDeal::FillTiles(engine::Random& random) {
  const int S = shelves.tripleShelves;
  const int tiles = S * shelfDeepMax;
  originalTileList.assign(static_cast<size_t>(std::max(0, tiles)), ShelfTile{});
  singlePushTileList.clear();
  unfilledPlaces = 0;
  leftoverGoods = 0;
  auto place = [this](int t, int p) -> int& {
    return originalTileList[static_cast<size_t>(t)].tileList[static_cast<size_t>(p)];
  };
  auto takeHole = [this] {
    ProductPool* empty = EmptyPool();
    if (!empty || empty->IsEmpty()) return false;
    empty->Take();
    return true;
  };

  if (level.ID == TUTORIAL_LEVEL) {
    // The fixed layout that the tutorial's hand points at.
    const int holes[3][2] = {{0, 1}, {1, 2}, {2, 2}};
    for (const auto& h : holes) {
      takeHole();
      if (h[0] < tiles) place(h[0], h[1]) = EMPTY_PLACE;
    }
    for (int t = S; t < tiles; ++t) {
      if (!takeHole()) break;
      for (int p = 0; p < 3; ++p) place(t, p) = EMPTY_PLACE;
    }
    RemoveEmptyPool();
    const int fills[6][3] = {{0, 0, 1}, {0, 2, 0}, {2, 0, 1}, {2, 1, 1}, {1, 0, 0}, {1, 1, 0}};
    // Each entry is row, place and pool. With pools A and B the three front rows become B _ A, A A
    // _ and B B _, which uses three goods of each. Used-up pools are not erased here, so the pool
    // numbers stay valid.
    for (const auto& f : fills) {
      const size_t pool = static_cast<size_t>(f[2]);
      if (f[0] >= tiles || pool >= productPoolList.size() || productPoolList[pool].IsEmpty()) {
        ++unfilledPlaces;
        continue;
      }
      place(f[0], f[1]) = productPoolList[pool].Take();
    }
  } else {
    // A front row gets at most one hole here, in place 0, until the level's count, the shelves or
    // the holes run out.
    for (int k = 0; k < S && k < level.roundsEmptyPlaceCount; ++k) {
      if (takeHole()) place(k, 0) = EMPTY_PLACE;
    }
    // The remaining holes open the rows behind one place at a time: place 0 in all of them, then
    // place 1. Holes still unplaced afterwards are dropped with their pool, and when goods and
    // holes match the places, each one dropped leaves a place that no good can fill.
    for (int p = 0; p < 3; ++p) {
      // Place 2 of the rows behind opens only on deep shelves.
      if (p == 2 && shelfDeepMax <= 3) break;
      for (int t = S; t < tiles; ++t) {
        if (!takeHole()) break;
        place(t, p) = EMPTY_PLACE;
      }
    }
    RemoveEmptyPool();

    int j = 0;
    // The SINGLE shelves draw from the rotation first; the rows of the TRIPLE shelves share what
    // is left, starting over at the first pool.
    if (shelves.singleShelves >= 1) {
      for (int n = 0; n < SINGLE_SHELF_GOODS * shelves.singleShelves; ++n) {
        int entry = 0;
        if (!TakeInRotation(j, entry)) {
          ++unfilledPlaces;
          continue;
        }
        singlePushTileList.push_back(entry);
      }
      ShuffleSinglePushTiles(random);
    }

    j = 0;
    for (int t = 0; t < tiles; ++t) {
      for (int p = 0; p < 3; ++p) {
        if (place(t, p) == EMPTY_PLACE) continue;
        int entry = 0;
        if (!TakeInRotation(j, entry)) {
          ++unfilledPlaces;
          continue;
        }
        place(t, p) = entry;
      }
    }
  }
  // Goods that found no place are only counted here; Shortfall turns the count into a refusal.
  for (const auto& pool : productPoolList) {
    if (pool.productID != EMPTY_PLACE) leftoverGoods += static_cast<int>(pool.productList.size());
  }
}

// One pair of places is swapped in each row, so a hole in place 0 moves to place 1 or 2, or stays
// when the other two swap. Nothing changes rows here.
void BoardDeal::SwapInsideTiles(engine::Random& random) {
  for (ShelfTile& tile : originalTileList) {
    auto& p = tile.tileList;
    switch (random.Range(0, 3)) {
      case 0:
        std::swap(p[0], p[1]);
        break;
      case 1:
        std::swap(p[1], p[2]);
        break;
      default:
        std::swap(p[0], p[2]);
        break;
    }
  }
}

// Each round drops the last front row and inserts a drawn one at the start, so after S rounds only
// drawn rows remain, in reverse order of drawing: B, C, A drawn from A B C gives A C B. The rows
// behind are not touched, so the holes the level asks for in front stay in front.
void BoardDeal::ShuffleFrontTiles(engine::Random& random) {
  const int S = std::min(shelves.tripleShelves, static_cast<int>(originalTileList.size()));
  std::vector<ShelfTile> scratch(originalTileList.begin(), originalTileList.begin() + S);
  for (int n = 0; n < S; ++n) {
    const int k = random.Range(0, static_cast<int>(scratch.size()));
    originalTileList.erase(originalTileList.begin() + (S - 1));
    originalTileList.insert(originalTileList.begin(), scratch[static_cast<size_t>(k)]);
    scratch.erase(scratch.begin() + k);
  }
}

// The same method from entry S on: a row may change shelf and depth, but it cannot reach the
// front.
void BoardDeal::ShuffleBackTiles(engine::Random& random) {
  const int S = shelves.tripleShelves;
  const int total = static_cast<int>(originalTileList.size());
  if (total <= S) return;
  std::vector<ShelfTile> scratch(originalTileList.begin() + S, originalTileList.end());
  for (int n = 0; n < total - S; ++n) {
    const int k = random.Range(0, static_cast<int>(scratch.size()));
    originalTileList.erase(originalTileList.begin() + (total - 1));
    originalTileList.insert(originalTileList.begin() + S, scratch[static_cast<size_t>(k)]);
    scratch.erase(scratch.begin() + k);
  }
}

void BoardDeal::ShuffleSinglePushTiles(engine::Random& random) {
  std::vector<int> scratch = singlePushTileList;
  const size_t count = singlePushTileList.size();
  for (size_t n = 0; n < count; ++n) {
    const int k = random.Range(0, static_cast<int>(scratch.size()));
    singlePushTileList.pop_back();
    singlePushTileList.insert(singlePushTileList.begin(), scratch[static_cast<size_t>(k)]);
    scratch.erase(scratch.begin() + k);
  }
}

// Row j of shelf i is entry i + j * S: with 4 shelves, row 2 of shelf 1 is entry 9. The rows are
// copied, so the shuffles must be finished before this.
void BoardDeal::BuildShelfCells() {
  const int S = shelves.tripleShelves;
  cellListData.clear();
  for (int i = 0; i < S; ++i) {
    ShelfCell cell;
    for (int j = 0; j < shelfDeepMax; ++j) {
      const size_t t = static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(S);
      cell.shelfTileList.push_back(t < originalTileList.size() ? originalTileList[t] : ShelfTile{});
    }
    cellListData.push_back(std::move(cell));
  }
}

engine::Status BoardDeal::Shortfall() const {
  if (unfilledPlaces > 0) {
    return engine::Error{Concat("the goods ran out with ", unfilledPlaces,
                                " places still to fill (too few empty places for the shelves)")};
  }
  if (leftoverGoods > 0) {
    return engine::Error{Concat(leftoverGoods,
                                " goods found no place on the shelves (the shelves are too "
                                "shallow)")};
  }
  return engine::Status::Ok();
}

// --- the whole deal -------------------------------------------------------------------------

namespace {

// What makes a record, shelves or ids undealable; empty when they can be dealt.
std::string DealProblem(const LevelData& level, ShelfShapes shelves,
                        const std::vector<int>& productIDs, int depth) {
  if (std::string problem = LevelRules::LevelProblem(level); !problem.empty()) return problem;
  if (shelves.tripleShelves < 1) return "the layout has no TRIPLE shelf";
  if (shelves.singleShelves < 0 || shelves.singleShelves > BoardDeal::MAX_SINGLE_SHELVES) {
    return Concat("the layout's ", shelves.singleShelves, " SINGLE shelves are not from 0 to ",
                  BoardDeal::MAX_SINGLE_SHELVES);
  }
  // The row count is multiplied in 64 bits and capped before any list of that size is allocated.
  const int64_t tiles = static_cast<int64_t>(shelves.tripleShelves) * depth;
  if (tiles > BoardDeal::MAX_TILES) {
    return Concat(shelves.tripleShelves, " shelves of ", depth, " rows are more than ",
                  BoardDeal::MAX_TILES, " rows to deal");
  }
  if (productIDs.empty()) return "no product ids to deal triples to";
  for (int id : productIDs) {
    // 0 and -1 mark places still to fill and empty places.
    if (id <= 0) return Concat("product id ", id, " is not a positive number");
  }
  return "";
}

}  // namespace

engine::Result<BoardDeal> DealBoard(const LevelData& level, ShelfShapes shelves,
                                    const std::vector<int>& productIDs, engine::Random& random) {
  const int depth = DealDepth(level, shelves.tripleShelves);
  if (std::string problem = DealProblem(level, shelves, productIDs, depth); !problem.empty()) {
    return engine::Error{Concat(ContentPaths::Level(level.ID), ": ", problem)};
  }
  BoardDeal deal(level, shelves, productIDs, depth);
  if (engine::Status s = deal.CountTriplesPerProduct(); !s) return engine::Error{s.message()};
  deal.BuildProductPools();
  deal.FillTiles(random);
  // The tutorial level skips all three shuffles, which would break up its fixed layout.
  if (level.ID > BoardDeal::TUTORIAL_LEVEL) {
    deal.SwapInsideTiles(random);
    deal.ShuffleFrontTiles(random);
    deal.ShuffleBackTiles(random);
  }
  deal.BuildShelfCells();
  // The shuffles only move entries about, so the counts FillTiles made still hold here.
  if (engine::Status s = deal.Shortfall(); !s) {
    return engine::Error{Concat(ContentPaths::Level(level.ID), ": ", s.message())};
  }
  return deal;
}

}  // namespace game
