#include <map>
#include <set>

#include "engine/platform/Random.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using boardtest::E;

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
};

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
