#include "game/bot/Bot.h"
#include "game/bot/RunReport.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"
#include "game/managers/GameManager.h"
#include "game/sight/BoardSight.h"
#include "tests/support/GameFixture.h"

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

// A level's line names the stamps whose eight cards are all in the album once its flow is over;
// one card short is not full.
TEST_F(BoardBotTest, ALevelLineNamesTheFullStamps) {
  for (int card = 0; card < 8; ++card) {
    save->SetInt(game::GameManager::AlbumCardKey(0, card), 1);
    if (card < 7) save->SetInt(game::GameManager::AlbumCardKey(2, card), 1);
    save->SetInt(game::GameManager::AlbumCardKey(5, card), 1);
  }
  Start(2, 5);  // no card is drawn before level 5
  bot::Bot player(*harness, *app);
  const std::vector<bot::LevelResult> results = player.PlayLevels(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].stampsFull, (std::vector<int>{0, 5}));
  const std::string line = bot::LevelLine(results[0]);
  EXPECT_NE(line.find(" coins after, stamps full 0 5"), std::string::npos) << line;
}

// At a person's pace the same seed deals the same boards and the bot makes the same moves, but
// the countdown it uses grows with the pace; the run's table shows it per band.
TEST_F(BoardBotTest, APersonsPaceUsesMoreOfTheClockWithTheSameMoves) {
  struct Run {
    double pace;
    std::vector<bot::LevelResult> results;
  };
  std::vector<Run> runs = {{0.0, {}}, {1.0, {}}, {2.0, {}}};
  for (Run& run : runs) {
    Stop();
    save = engine::MakeMemoryStore();  // each run from the same fresh save
    Start(2, 5);
    bot::BotOptions options;
    options.paceSeconds = run.pace;
    options.paceSeed = 5;
    bot::Bot player(*harness, *app, options);
    run.results = player.PlayLevels(3);
    ASSERT_EQ(run.results.size(), 3u) << "pace " << run.pace;
  }
  for (size_t i = 0; i < 3; ++i) {
    double lastClock = -1.0;
    for (const Run& run : runs) {
      const bot::LevelResult& r = run.results[i];
      EXPECT_TRUE(r.won) << "pace " << run.pace << ", level " << r.level;
      EXPECT_EQ(r.moves, runs[0].results[i].moves) << "pace " << run.pace << ", level " << r.level;
      EXPECT_GT(r.clockSeconds, lastClock) << "pace " << run.pace << ", level " << r.level;
      // Each move waits at least half the pace, the first twice the pace.
      EXPECT_GE(r.clockSeconds, run.pace * (0.5 * (r.moves - 1) + 2.0));
      EXPECT_LE(r.clockSeconds, r.levelSeconds);
      lastClock = r.clockSeconds;
    }
  }
  const std::string table = bot::WinRateTable(runs[2].results);
  EXPECT_NE(table.find("| levels | played | won | first-try win rate | win rate | mean moves | "
                       "mean seconds | clock used | boosters | continues |"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("| 1–10 | 3 | 3 | 100% | 100% |"), std::string::npos) << table;
  auto clockUsed = [](const std::string& t) {
    // The eighth cell of the band's row, after its seventh bar.
    size_t at = t.find("| 1–10 |");
    for (int cell = 0; cell < 7; ++cell) at = t.find('|', at + 1);
    return std::stoi(t.substr(at + 1));
  };
  EXPECT_GT(clockUsed(table), clockUsed(bot::WinRateTable(runs[0].results))) << table;
}

// A casual player's greedy moves: on the same boards it needs more moves than the bot that
// looks ahead, and loses none of the moves it plans to the pace.
TEST_F(BoardBotTest, AGreedyBotNeedsMoreMovesThanOneThatLooksAhead) {
  int moves[2] = {0, 0};
  for (int lookahead = 0; lookahead < 2; ++lookahead) {
    Stop();
    save = engine::MakeMemoryStore();
    Start(2, 5);
    bot::BotOptions options;
    options.paceSeconds = 2.0;
    options.lookahead = lookahead == 1;
    options.maxTriesPerLevel = 10;
    bot::Bot player(*harness, *app, options);
    const std::vector<bot::LevelResult> results = player.PlayLevels(3);
    ASSERT_EQ(player.Seen().levelsWon, 3) << "lookahead " << lookahead;
    for (const bot::LevelResult& r : results) moves[lookahead] += r.moves;
  }
  EXPECT_GT(moves[0], moves[1]);
}

}  // namespace
