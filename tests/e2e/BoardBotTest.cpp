#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"
#include "game/managers/GameManager.h"
#include "tests/support/GameFixture.h"
#include "tools/bot/BoardSight.h"
#include "tools/bot/Bot.h"

namespace {

class BoardBotTest : public testsupport::GameFixture {};

// The bot plays through real touches only; on these generated levels it always finds a way.
TEST_F(BoardBotTest, TheBotWinsARunOfGeneratedLevels) {
  Start(2, 5);
  bot::Bot player(*harness, *app);
  const std::vector<bot::LevelResult> results = player.PlayLevels(4);
  ASSERT_EQ(results.size(), 4u);
  for (size_t i = 0; i < results.size(); ++i) {
    const bot::LevelResult& r = results[i];
    EXPECT_EQ(r.level, 2 + static_cast<int>(i));
    EXPECT_TRUE(r.won) << "level " << r.level << ": " << r.outcome;
    EXPECT_GT(r.moves, 0);
    EXPECT_GT(r.seconds, 0.0);
  }
  EXPECT_EQ(app->Manager().currentLevel, 5);
  EXPECT_EQ(player.Seen().unevenBoards, 0) << "every settled board keeps its goods in threes";
}

// The bot's count of goods sees hidden rows too, and one good missing from a board shows.
TEST_F(BoardBotTest, GoodsAreCountedInThreesOverAllRows) {
  Start(12, 3);
  harness->AdvanceSeconds(1.0);
  game::BoardGenerator& board = app->Board();
  const auto counts = bot::BoardSight::ProductCounts(board);
  ASSERT_FALSE(counts.empty());
  int total = 0;
  for (const auto& [product, count] : counts) {
    EXPECT_EQ(count % 3, 0) << "product " << product;
    total += count;
  }
  EXPECT_EQ(total, 3 * board.currentLv.totalProductCount);

  engine::Handle<game::WaresController>* taken = nullptr;
  for (auto& shelf : board.shelfControllerList) {
    for (auto& row : shelf->shelfSlotList) {
      for (auto& entry : row.waresInRowSlot) {
        if (entry && !taken) taken = &entry;
      }
    }
  }
  ASSERT_NE(taken, nullptr);
  const int product = (*taken)->waresID;
  taken->Reset();
  EXPECT_EQ(bot::BoardSight::ProductCounts(board).at(product) % 3, 2);
}

}  // namespace
