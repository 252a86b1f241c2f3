#include <map>
#include <set>

#include "engine/platform/Random.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using boardtest::E;
using boardtest::Row;

class BoardGenerationTest : public boardtest::BoardFixture {
 protected:
  // Every product on the board, counted by id, from the shelves as they were built.
  std::map<int, int> GoodsOnBoard() {
    std::map<int, int> count;
    for (const auto* list : {&Board().shelfControllerList, &Board().singlePushControllerList}) {
      for (const auto& shelf : *list) {
        for (const auto& row : shelf->shelfSlotList) {
          for (const auto& entry : row.waresInRowSlot) {
            if (entry) ++count[entry->waresID];
          }
        }
      }
    }
    return count;
  }
  int PoolSize(int productID) {
    for (const auto& pool : Board().productPoolList) {
      if (pool.productID == productID) return static_cast<int>(pool.productList.size());
    }
    return -1;
  }
};

TEST_F(BoardGenerationTest, DepthGrowsUntilTheShelvesHoldEveryTripleAndAnEmptyTilePerShelf) {
  Start(2);
  game::BoardGenerator& board = Board();
  board.ClearBoard();
  ASSERT_TRUE(board.ResolveLevel().ok());
  board.shelfCount = 3;
  board.singlePushCount = 0;
  board.shelfDeepMax = 3;
  board.currentLv.singlePush = 3;
  board.currentLv.totalProductCount = 10;
  ASSERT_TRUE(board.PrepareProducts().ok());
  EXPECT_EQ(board.shelfDeepMax, 5);  // 9 < 13 → 4; 12 < 13 → 5; 15 ≥ 13 stops
  ASSERT_TRUE(board.CountTriplesPerProduct().ok());
  board.BuildProductPools();
  EXPECT_EQ(board.positivePair, 5);
  EXPECT_EQ(PoolSize(-1), 15);
}

TEST_F(BoardGenerationTest, TriplesAreDealtRoundRobinAndPoolsHoldThreeGoodsPerTriple) {
  Start(2);
  game::BoardGenerator& board = Board();
  board.productIDList = {3, 5, 4};
  board.productPairCount = 7;
  board.shelfCount = 3;
  board.shelfDeepMax = 4;
  board.singlePushCount = 1;
  ASSERT_TRUE(board.CountTriplesPerProduct().ok());
  EXPECT_EQ(board.productPairCountList, (std::vector<int>{3, 2, 2}));
  board.BuildProductPools();
  EXPECT_EQ(PoolSize(3), 9);
  EXPECT_EQ(PoolSize(5), 6);
  EXPECT_EQ(PoolSize(4), 6);
  EXPECT_EQ(PoolSize(-1), 3 * 5 + 4) << "the single shelf's goods leave four more holes";
}

TEST_F(BoardGenerationTest, TheTutorialIsTheSameOnEveryStartAndDrawsNothing) {
  for (uint64_t seed : {1u, 7u, 4242u}) {
    Stop();
    save = engine::MakeMemoryStore();  // a first run each time: straight into level 1
    Start(1, seed);
    game::BoardGenerator& board = Board();
    const int a = Id(0), b = Id(1);
    const std::vector<std::vector<int>> expected{{b, E, a}, {a, a, E}, {b, b, E}};
    for (int replay = 0; replay < 2; ++replay) {
      engine::Random before = runtime->GetRandom();
      board.ClearBoard();
      ASSERT_TRUE(board.StartLevel().ok());
      EXPECT_EQ(before.NextU64(), runtime->GetRandom().NextU64()) << "seed " << seed;
      ASSERT_EQ(board.shelfControllerList.size(), 3u);
      for (int s = 0; s < 3; ++s) {
        const game::ShelfController& shelf = Triple(s);
        ASSERT_EQ(shelf.shelfSlotList.size(), 1u) << "the empty rows behind are gone";
        std::vector<int> front;
        for (int c = 0; c < 3; ++c)
          front.push_back(shelf.FrontItem(c) ? shelf.FrontItem(c)->waresID : E);
        EXPECT_EQ(front, expected[s]) << "seed " << seed << " shelf " << s;
      }
    }
  }
}

TEST_F(BoardGenerationTest, ARandomProductSetIsNeverTheFirst) {
  Start(2);
  game::BoardGenerator& board = Board();
  const std::vector<int> first = board.productSetData.productSetList.front().productList;
  std::set<std::vector<int>> drawn;
  for (int i = 0; i < 300; ++i) {
    board.ClearBoard();
    board.currentLv.dynamicProductSet = game::BoardGenerator::RANDOM_PRODUCT_SET;
    ASSERT_TRUE(board.PrepareProducts().ok());
    EXPECT_NE(board.productIDList, first);
    drawn.insert(board.productIDList);
  }
  EXPECT_EQ(drawn.size(), board.productSetData.productSetList.size() - 1)
      << "every other set can be drawn";
}

// Authored levels of every kind (with and without single shelves, random sets, deep shelves):
// the goods on the board are exactly the level's triples.
TEST_F(BoardGenerationTest, EveryLevelHoldsExactlyItsTriples) {
  for (int level : {2, 15, 42, 77, 120, 163, 200}) {
    for (uint64_t seed : {3u, 11u}) {
      Stop();
      save = engine::MakeMemoryStore();
      Start(level, seed);
      ASSERT_TRUE(Board().shelfRoot) << "level " << level;
      int total = 0;
      for (const auto& [id, count] : GoodsOnBoard()) {
        EXPECT_EQ(count % 3, 0) << "level " << level << " product " << id;
        total += count;
      }
      EXPECT_EQ(total, 3 * Board().currentLv.totalProductCount) << "level " << level;
      for (const auto& shelf : Board().shelfControllerList) {
        const auto& rows = shelf->shelfSlotList;
        for (size_t r = 1; r < rows.size(); ++r) {
          bool any = false;
          for (const auto& e : rows[r].waresInRowSlot) any = any || static_cast<bool>(e);
          EXPECT_TRUE(any) << "level " << level << ": no wholly empty row stays behind";
        }
      }
    }
  }
}

// FillTiles on its own, before any mixing: where the holes go.
TEST_F(BoardGenerationTest, HolesGoToTheFrontByTheRoundsCountAndToPlaceTwoOnlyOnDeepShelves) {
  Start(2);
  game::BoardGenerator& board = Board();
  struct Case {
    int rounds, depth, triples;
    bool everyFrontHasAHole, noFrontHole, backPlaceTwoKept;
  } cases[] = {
      {0, 3, 7, false, true, true},    // 15 holes fit in places 0 and 1 of the back tiles
      {4, 3, 6, true, false, true},    // rounds ≥ S: every front tile opens place 0
      {2, 5, 8, false, false, false},  // d > 3 and 36 holes: place 2 of back tiles opens too
  };
  for (const Case& c : cases) {
    board.ClearBoard();
    board.currentLv.ID = 9;
    board.currentLv.roundsEmptyPlaceCount = c.rounds;
    board.shelfCount = 4;
    board.singlePushCount = 0;
    board.shelfDeepMax = c.depth;
    board.productIDList = {7, 8, 9, 10};
    board.productPairCount = c.triples;
    ASSERT_TRUE(board.CountTriplesPerProduct().ok());
    board.BuildProductPools();
    board.FillTiles();
    const auto& tiles = board.originalTileList;
    bool everyFront = true, noFront = true, backTwoKept = true;
    int holes = 0, goods = 0;
    for (size_t t = 0; t < tiles.size(); ++t) {
      const Row& p = tiles[t].tileList;
      const bool front = t < 4;
      if (front) {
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
    EXPECT_EQ(holes, 3 * board.positivePair) << "rounds " << c.rounds;
    EXPECT_EQ(everyFront, c.everyFrontHasAHole) << "rounds " << c.rounds;
    EXPECT_EQ(noFront, c.noFrontHole) << "rounds " << c.rounds;
    EXPECT_EQ(backTwoKept, c.backPlaceTwoKept) << "rounds " << c.rounds;
  }
}

TEST_F(BoardGenerationTest, ProductsWithoutTriplesAreSkippedByTheRotation) {
  Start(2);
  game::BoardGenerator& board = Board();
  board.ClearBoard();
  board.currentLv.ID = 9;
  board.currentLv.roundsEmptyPlaceCount = 2;
  board.shelfCount = 2;
  board.singlePushCount = 0;
  board.shelfDeepMax = 2;
  board.productIDList = {7, 8, 9, 10};
  board.productPairCount = 2;  // 7 and 8 get a triple each, 9 and 10 none
  ASSERT_TRUE(board.CountTriplesPerProduct().ok());
  board.BuildProductPools();
  board.FillTiles();
  std::map<int, int> placed;
  for (const auto& tile : board.originalTileList) {
    for (int v : tile.tileList) ++placed[v];
  }
  EXPECT_EQ(placed, (std::map<int, int>{{E, 6}, {7, 3}, {8, 3}}));
  EXPECT_TRUE(board.productPoolList.empty());
}

TEST_F(BoardGenerationTest, ContentThatCannotMakeABoardIsAnErrorNotACrash) {
  Start(6);
  game::BoardGenerator& board = Board();
  // Level 6 has one place of slack in its holes; without its front holes the goods run out.
  board.ClearBoard();
  Manager().currentLevel = 6;
  ASSERT_TRUE(board.ResolveLevel().ok());
  board.currentLv.roundsEmptyPlaceCount = 0;
  ASSERT_TRUE(board.PrepareProducts().ok());
  engine::Status fill = board.GenerateTiles();
  ASSERT_FALSE(fill.ok());
  EXPECT_NE(fill.message().find("ran out"), std::string::npos) << fill.message();

  // A product whose goods template is missing leaves an empty template entry and fails.
  board.ClearBoard();
  for (auto& set : board.productSetData.productSetList) {
    if (set.ID == 3) set.productList.push_back(999);
  }
  engine::Status missing = board.StartLevel();
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.message().find("Ware999"), std::string::npos) << missing.message();
  EXPECT_EQ(board.waresTemplateList.size(), 5u);
  EXPECT_EQ(board.waresTemplateList.back(), nullptr);

  // The game survives it: the level is refused and the player goes home.
  Manager().PlayLevel();
  EXPECT_EQ(Manager().currentState, game::GAME_STATE::IN_HOME);
  EXPECT_FALSE(Board().shelfRoot);
}

}  // namespace
