// The deal on its own: plain records, shelf counts and ids in, tiles out; no scene.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "game/gameplay/BoardDeal.h"

namespace {

using game::BoardDeal;
using game::LevelData;
using game::ShelfShapes;

// Short name for an empty place, so the expected tiles below read as small tables.
constexpr int E = BoardDeal::EMPTY_PLACE;

// The second argument counts triples, not single goods: a record with 7 triples puts 21 goods on
// the shelves. Scene and time are fixed here, as the checks in these tests do not depend on them.
LevelData Record(int id, int triples, int singlePush, int rounds) {
  LevelData level;
  level.ID = id;
  level.sceneID = 1;
  level.time = 120;
  level.totalProductCount = triples;
  level.singlePush = singlePush;
  level.roundsEmptyPlaceCount = rounds;
  return level;
}

// Every entry of the deal, tiles and singles, counted by product id (E for empty places).
std::map<int, int> Count(const BoardDeal& deal) {
  std::map<int, int> count;
  for (const auto& cell : deal.cellListData) {
    for (const auto& tile : cell.shelfTileList) {
      for (int v : tile.tileList) ++count[v];
    }
  }
  // Goods on SINGLE shelves are kept apart from the tiles and must be added, or the counts per
  // product would not come out in threes.
  for (int v : deal.singlePushTileList) ++count[v];
  return count;
}

// Flattens a deal into plain rows, with the SINGLE shelf goods as the last row, so that two deals
// can be compared with == and printed on failure.
std::vector<std::vector<int>> Places(const BoardDeal& deal) {
  std::vector<std::vector<int>> rows;
  for (const auto& tile : deal.originalTileList) {
    rows.emplace_back(tile.tileList.begin(), tile.tileList.end());
  }
  rows.emplace_back(deal.singlePushTileList);
  return rows;
}

TEST(BoardDealTest, RecordsDealTheirTriplesHolesAndSingles) {
  // Depth starts at singlePush and grows until shelves times depth reaches the triples plus one
  // tile per shelf. For level 30 that is 4 x 3 = 12, short of 12 + 4 = 16, so the depth becomes 4.
  // Level 120 starts at 5 and needs no step, since 15 is already more than 5 + 3.
  struct Case {
    LevelData level;
    ShelfShapes shelves;
    std::vector<int> ids;
    int depth;
  } cases[] = {
      {Record(2, 7, 3, 1), {4, 0}, {7, 8, 9}, 3},
      {Record(9, 10, 3, 0), {3, 0}, {4, 5, 6, 7}, 5},       // deepened twice
      {Record(30, 12, 3, 2), {4, 1}, {16, 17, 18, 19}, 4},  // one SINGLE shelf
      {Record(77, 20, 4, 3), {5, 2}, {3, 5, 8, 13, 21, 34, 55}, 5},
      {Record(120, 5, 5, 9), {3, 0}, {11, 12, 13, 14, 15, 16, 17}, 5},  // ids without triples
  };
  for (const Case& c : cases) {
    const int S = c.shelves.tripleShelves, P = c.shelves.singleShelves;
    // A new generator with the same seed for each case keeps a case's deal independent of those
    // before it.
    engine::Random random(5);
    auto deal = game::DealBoard(c.level, c.shelves, c.ids, random);
    ASSERT_TRUE(deal.ok()) << "level " << c.level.ID << ": " << deal.message();
    EXPECT_EQ(deal->shelfDeepMax, c.depth) << "level " << c.level.ID;
    ASSERT_EQ(deal->cellListData.size(), static_cast<size_t>(S));
    for (const auto& cell : deal->cellListData)
      EXPECT_EQ(cell.shelfTileList.size(), size_t(c.depth));
    // Each SINGLE shelf holds four goods.
    ASSERT_EQ(deal->singlePushTileList.size(), static_cast<size_t>(4 * P));

    int goods = 0;
    for (const auto& [id, count] : Count(*deal)) {
      EXPECT_NE(id, BoardDeal::UNFILLED) << "level " << c.level.ID << ": every place is decided";
      if (id == E) {
        // All places minus all goods: level 30 has 4 x 4 tiles of 3 places and 4 single places, 52
        // in all, and 12 x 3 = 36 goods, which leaves 16 empty. As SINGLE shelves take no holes,
        // their four are added to the tiles' share.
        EXPECT_EQ(count, 3 * (S * c.depth - c.level.totalProductCount) + 4 * P)
            << "level " << c.level.ID << ": the empty places' budget";
        continue;
      }
      // Goods come in whole triples, so a remainder would mean that some could never be matched.
      // An id without triples does not appear in the count.
      EXPECT_EQ(count % 3, 0) << "level " << c.level.ID << " product " << id;
      goods += count;
    }
    EXPECT_EQ(goods, 3 * c.level.totalProductCount) << "level " << c.level.ID;
    for (int v : deal->singlePushTileList)
      EXPECT_NE(v, E) << "a SINGLE shelf is never dealt a hole";

    // Front holes come only from the record's rounds, one per front row, mixing or not.
    int frontsWithHole = 0;
    for (const auto& cell : deal->cellListData) {
      int holes = 0;
      for (int v : cell.shelfTileList.front().tileList) holes += v == E ? 1 : 0;
      EXPECT_LE(holes, 1) << "level " << c.level.ID;
      frontsWithHole += holes;
    }
    // Level 120 asks for 9 rounds but has 3 shelves, so 3 fronts have a hole; level 9 asks for
    // none and gets none.
    EXPECT_EQ(frontsWithHole, std::min(c.level.roundsEmptyPlaceCount, S)) << "level " << c.level.ID;
  }
}

TEST(BoardDealTest, TheSameSeedGivesTheSameDealAndTheTutorialDrawsNothing) {
  const LevelData level = Record(42, 14, 4, 2);
  const std::vector<int> ids{3, 4, 5, 6, 7};
  // Each call makes its own generator, so the seed is the only thing that can differ between two
  // deals.
  auto dealWith = [&](uint64_t seed) {
    engine::Random random(seed);
    auto deal = game::DealBoard(level, {5, 1}, ids, random);
    EXPECT_TRUE(deal.ok()) << deal.message();
    return Places(*deal);
  };
  EXPECT_EQ(dealWith(3), dealWith(3));
  EXPECT_NE(dealWith(3), dealWith(4)) << "the mixing draws from the random source";

  engine::Random random(9);
  // The copy keeps the state from before the deal. If both generators give the same next number
  // afterwards, the deal has taken none.
  const engine::Random before = random;
  auto tutorial = game::DealBoard(Record(1, 2, 1, 0), {3, 0}, {4, 5}, random);
  ASSERT_TRUE(tutorial.ok()) << tutorial.message();
  engine::Random untouched = before;
  EXPECT_EQ(random.NextU64(), untouched.NextU64()) << "the tutorial deal draws nothing";
  std::vector<std::vector<int>> fronts;
  for (const auto& cell : tutorial->cellListData) {
    const auto& front = cell.shelfTileList.front().tileList;
    fronts.push_back({front[0], front[1], front[2]});
  }
  // The fronts are fixed by hand and hold the record's two triples completely: 4 appears once on
  // the first shelf and twice on the second, 5 once on the first and twice on the third.
  EXPECT_EQ(fronts, (std::vector<std::vector<int>>{{5, E, 4}, {4, 4, E}, {5, 5, E}}));
}

TEST(BoardDealTest, BadRecordsAreReportedWithTheLevelAndWhatIsWrong) {
  struct Case {
    LevelData level;
    ShelfShapes shelves;
    std::vector<int> ids;
    const char* says;
  } cases[] = {
      {Record(5, 0, 3, 1), {4, 0}, {7, 8}, "\"totalProductCount\""},
      {Record(5, 6, -2, 1), {4, 0}, {7, 8}, "\"singlePush\""},
      {Record(5, 6, 3, 1), {0, 0}, {7, 8}, "no TRIPLE shelf"},
      {Record(5, 6, 3, 1), {4, -1}, {7, 8}, "SINGLE shelves"},
      {Record(5, 6, 3, 1), {2'000'000, 0}, {7, 8}, "rows to deal"},
      {Record(5, 6, 3, 1), {4, 0}, {}, "no product ids"},
      {Record(5, 6, 3, 1), {4, 0}, {7, 0}, "product id 0"},
      {Record(5, 6, 3, 1), {4, 0}, {7, -1}, "product id -1"},
      // Three rows of two shelves hold eight holes behind the front; the record asks for 15.
      {Record(5, 1, 3, 0), {2, 0}, {7}, "ran out"},
      // One shelf cannot deepen enough for ten triples.
      {Record(5, 10, 1, 0), {1, 0}, {7, 8}, "no place on the shelves"},
  };
  for (const Case& c : cases) {
    engine::Random random(1);
    auto deal = game::DealBoard(c.level, c.shelves, c.ids, random);
    ASSERT_FALSE(deal.ok()) << c.says;
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the message begins with the level.
    EXPECT_EQ(deal.message().rfind("Levels/Level5: ", 0), 0u) << deal.message();
    EXPECT_NE(deal.message().find(c.says), std::string::npos) << deal.message();
  }
}

TEST(BoardDealTest, DepthGrowsUntilTheShelvesHoldEveryTripleAndAnEmptyTilePerShelf) {
  // The depth is passed as 0 and set on the next line, because it depends on the level and the
  // number of TRIPLE shelves.
  BoardDeal deal(Record(2, 10, 3, 0), {3, 0}, {4, 5}, 0);
  deal.shelfDeepMax = game::DealDepth(deal.level, 3);
  EXPECT_EQ(deal.shelfDeepMax, 5);  // 9 < 13 → 4; 12 < 13 → 5; 15 ≥ 13 stops
  ASSERT_TRUE(deal.CountTriplesPerProduct().ok());
  deal.BuildProductPools();
  // Five rows on three shelves are 15 tiles, and 10 triples fill 10 of them. The other 5 are
  // empty, and the last pool holds their 15 places.
  EXPECT_EQ(deal.positivePair, 5);
  EXPECT_EQ(deal.productPoolList.back().productList.size(), 15u);
  // The start is 1 and three steps lead to 4, although 12 tiles are far from enough for 40
  // triples. It is left to the deal to report that they do not fit.
  EXPECT_EQ(game::DealDepth(Record(2, 40, 1, 0), 3), 4) << "at most three steps";
}

TEST(BoardDealTest, TriplesAreDealtRoundRobinAndPoolsHoldThreeGoodsPerTriple) {
  BoardDeal deal(Record(2, 7, 4, 0), {3, 1}, {3, 5, 4}, 4);
  ASSERT_TRUE(deal.CountTriplesPerProduct().ok());
  // Seven triples go round three ids: two full rounds give each id 2, and the seventh falls to the
  // first id.
  EXPECT_EQ(deal.productPairCountList, (std::vector<int>{3, 2, 2}));
  deal.BuildProductPools();
  std::map<int, size_t> sizes;
  for (const auto& pool : deal.productPoolList) sizes[pool.productID] = pool.productList.size();
  // Three goods per triple give 9, 6 and 6. Three shelves of depth 4 have 12 tiles, 5 more than
  // the 7 triples, so 15 holes plus the 4 of the SINGLE shelf make 19.
  EXPECT_EQ(sizes, (std::map<int, size_t>{{3, 9}, {5, 6}, {4, 6}, {E, 3 * 5 + 4}}))
      << "the single shelf's goods leave four more holes";
}

// FillTiles on its own, before any mixing: where the holes go.
TEST(BoardDealTest, HolesGoToTheFrontByTheRoundsCountAndToPlaceTwoOnlyOnDeepShelves) {
  // In the last case 20 tiles minus 8 triples leave 12 empty triples, or 36 holes. Two go to the
  // front and 34 to the back, where places 0 and 1 of 16 tiles offer only 32, so place 2 is needed
  // as well.
  struct Case {
    int rounds, depth, triples;
    bool everyFrontHasAHole, noFrontHole, backPlaceTwoKept;
  } cases[] = {
      {0, 3, 7, false, true, true},    // 15 holes fit in places 0 and 1 of the back tiles
      {4, 3, 6, true, false, true},    // rounds ≥ S: every front tile opens place 0
      {2, 5, 8, false, false, false},  // d > 3 and 36 holes: place 2 of back tiles opens too
  };
  for (const Case& c : cases) {
    BoardDeal deal(Record(9, c.triples, c.depth, c.rounds), {4, 0}, {7, 8, 9, 10}, c.depth);
    // The steps build on each other: the triples per product size the pools, and FillTiles then
    // draws from those pools.
    ASSERT_TRUE(deal.CountTriplesPerProduct().ok());
    deal.BuildProductPools();
    engine::Random random(1);
    deal.FillTiles(random);
    const auto& tiles = deal.originalTileList;
    bool everyFront = true, noFront = true, backTwoKept = true;
    int holes = 0, goods = 0;
    for (size_t t = 0; t < tiles.size(); ++t) {
      const auto& p = tiles[t].tileList;
      // The list runs row by row from the front, so with four shelves the first four tiles are the
      // front row.
      if (t < 4) {
        everyFront = everyFront && p[0] == E;
        noFront = noFront && p[0] != E && p[1] != E && p[2] != E;
      } else {
        backTwoKept = backTwoKept && p[2] != E;
      }
      for (int v : p) {
        EXPECT_NE(v, 0) << "every place is decided";
        (v == E ? holes : goods) += 1;
      }
    }
    EXPECT_EQ(goods, 3 * c.triples) << "rounds " << c.rounds;
    // positivePair counts the empty places in threes, as a triple of goods is counted.
    EXPECT_EQ(holes, 3 * deal.positivePair) << "rounds " << c.rounds;
    EXPECT_EQ(everyFront, c.everyFrontHasAHole) << "rounds " << c.rounds;
    EXPECT_EQ(noFront, c.noFrontHole) << "rounds " << c.rounds;
    EXPECT_EQ(backTwoKept, c.backPlaceTwoKept) << "rounds " << c.rounds;
  }
}

TEST(BoardDealTest, ProductsWithoutTriplesAreSkippedByTheRotation) {
  // 7 and 8 get a triple each, 9 and 10 none.
  BoardDeal deal(Record(9, 2, 2, 2), {2, 0}, {7, 8, 9, 10}, 2);
  ASSERT_TRUE(deal.CountTriplesPerProduct().ok());
  deal.BuildProductPools();
  engine::Random random(1);
  deal.FillTiles(random);
  std::map<int, int> placed;
  for (const auto& tile : deal.originalTileList) {
    for (int v : tile.tileList) ++placed[v];
  }
  // Two shelves of depth 2 have 4 tiles with 12 places. The two triples take 6, and the other 6
  // stay empty.
  EXPECT_EQ(placed, (std::map<int, int>{{E, 6}, {7, 3}, {8, 3}}));
  // A pool is removed once it is used up, so an empty list means that every good and every hole
  // has been placed.
  EXPECT_TRUE(deal.productPoolList.empty());
}

}  // namespace
