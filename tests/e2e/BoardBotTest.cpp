#include "game/managers/GameManager.h"
#include "tests/support/GameFixture.h"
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
}

}  // namespace
