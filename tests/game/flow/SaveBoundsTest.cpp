/*
 * Writes out-of-range, mistyped or missing values into a save, starts the game on it and checks
 * that the managers hold usable numbers. Each case needs the same order: fill the save first, then
 * start, since the values are corrected while the game starts. Tests with several cases stop the
 * game and take an empty store in between, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/gameplay/BoardGenerator.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/SaveLimits.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

// Values a damaged or hand-edited save may hold: each is brought into range as the game starts.
class SaveBoundsTest : public testsupport::GameFixture {
 protected:
  GameManager& Manager() { return app->Manager(); }
  LivesManager& Lives() { return *Manager().livesManager; }
  // The running game reads the old save until it stops.
  void FreshSave() {
    Stop();
    save = engine::MakeMemoryStore();
  }
  void StartOnSave() {
    // Without this flag the start could count as a first run and hand out its starting values
    // instead of the saved ones under test.
    save->SetInt(GameManager::FIRST_RUN_KEY, 1);
    Start();
  }
};

TEST_F(SaveBoundsTest, WalletAndStocksSaturateAtTheirCapsInsteadOfWrapping) {
  // This is 7 below the largest int, so adding even a few coins to the uncapped value would
  // overflow.
  save->SetInt(GameManager::COIN_KEY, 2'147'483'640);
  save->SetInt(GameManager::STAR_KEY, INT_MAX);
  save->SetInt(GameManager::HINT_KEY, INT_MAX);
  save->SetInt(GameManager::SHUFFLE_KEY, -4);
  save->SetInt(GameManager::FREEZE_KEY, 9'998);
  StartOnSave();
  GameManager& m = Manager();
  EXPECT_EQ(m.currentCoin, SaveLimits::MAX_COINS);
  EXPECT_EQ(m.currentStar, SaveLimits::MAX_STARS);
  EXPECT_EQ(m.currentHint, SaveLimits::MAX_BOOSTERS);
  EXPECT_EQ(m.currentShuffle, 0);
  // The value is one below the cap and therefore stays as saved.
  EXPECT_EQ(m.currentFreeze, 9'998);

  m.AddCoin(50);  // an ad's coins
  // 9,998 + 5 would be 10,003, so the stock stops at 9,999.
  m.AddFreeze(5);
  m.inGameStar = 3;
  m.CommitStars();
  EXPECT_EQ(m.currentCoin, 999'999'999);
  EXPECT_EQ(save->GetInt(GameManager::COIN_KEY), 999'999'999);
  EXPECT_EQ(m.currentFreeze, 9'999);
  EXPECT_EQ(m.currentStar, 999'999'999);
  // More than the whole balance is taken, and the result is held at 0 instead of turning negative.
  m.AddCoin(-2'000'000'000);
  EXPECT_EQ(m.currentCoin, 0) << "spending never goes below nothing";
}

TEST_F(SaveBoundsTest, LivesOutOfRangeAreReadWithinTheirCap) {
  struct Case {
    std::optional<int> maxLives;
    int lives;
    int expectMax;
    int expectLives;
  };
  // A cap that is missing, zero or negative becomes 5, and one that is too large becomes
  // MAX_LIVES. The count is then held between 0 and that corrected cap, so the cap has to be
  // settled first.
  const Case cases[] = {
      {0, 0, 5, 0},  // no cap at all would lock the player out
      {-1, 3, 5, 3}, {std::nullopt, -5, 5, 0}, {INT_MAX, 2, SaveLimits::MAX_LIVES, 2},
      {3, 7, 3, 3},  // more than the cap is a full count
  };
  for (const Case& c : cases) {
    FreshSave();
    // An empty optional leaves the key out of the save, which is a case of its own beside a bad
    // number.
    if (c.maxLives) save->SetInt(LivesManager::MAX_LIVES_KEY, *c.maxLives);
    save->SetInt(LivesManager::LIVES_KEY, c.lives);
    // The recovery time is set to now, so no life is due from time away and the expected count
    // stays exact.
    save->SetString(LivesManager::RECOVERY_TIME_KEY, std::to_string(clockTicks));
    StartOnSave();
    SCOPED_TRACE(c.lives);
    EXPECT_EQ(Lives().MaxLives(), c.expectMax);
    EXPECT_EQ(Lives().lives, c.expectLives);
    EXPECT_EQ(Lives().GetLivesText(), std::to_string(c.expectLives));
  }
  // With the cap restored, an empty count recovers again.
  FreshSave();
  save->SetInt(LivesManager::MAX_LIVES_KEY, 0);
  save->SetInt(LivesManager::LIVES_KEY, 0);
  save->SetString(LivesManager::RECOVERY_TIME_KEY, std::to_string(clockTicks));
  StartOnSave();
  harness->Background();
  // The clock moves one minute past a single recovery span while the game is in the background, so
  // one life is due on return.
  ASSERT_TRUE(harness->MoveClockMinutes(Lives().MinutesToRecover + 1.0).ok());
  harness->Foreground();
  harness->Advance(1);
  EXPECT_EQ(Lives().lives, 1);
}

TEST_F(SaveBoundsTest, ABadSavedLevelStillPlays) {
  struct Case {
    int level;
    std::optional<int> replayLevel;  // saved for this level
    int expectLevel;
  };
  // Levels below 1 become 1, while 250 stays 250 and only its replay level is in question. The
  // saved draws 999 and -1 lie outside the replay range and must be drawn again; 120 lies inside
  // it.
  const Case cases[] = {{-3, std::nullopt, 1},
                        {0, std::nullopt, 1},
                        {250, 999, 250},
                        {250, -1, 250},
                        {250, 120, 250}};
  for (const Case& c : cases) {
    FreshSave();
    save->SetInt(GameManager::LEVEL_KEY, c.level);
    if (c.replayLevel) {
      // A saved draw belongs to one level number. Only when this key equals the current level is
      // the replay level beside it considered at all.
      save->SetInt(BoardGenerator::REPLAY_FOR_KEY, c.level);
      save->SetInt(BoardGenerator::REPLAY_LEVEL_KEY, *c.replayLevel);
    }
    StartOnSave();
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Manager().currentLevel, c.expectLevel);
    Manager().PlayLevel();
    EXPECT_EQ(Manager().LastContentError(), "");
    EXPECT_TRUE(app->Board().shelfRoot);
    const int played = save->GetInt(BoardGenerator::REPLAY_LEVEL_KEY);
    if (c.level > BoardGenerator::LAST_AUTHORED_LEVEL) {
      EXPECT_GE(played, BoardGenerator::REPLAY_LOW);
      // The upper bound is exclusive: REPLAY_HIGH itself is never drawn.
      EXPECT_LT(played, BoardGenerator::REPLAY_HIGH);
      if (c.replayLevel == 120) {
        EXPECT_EQ(played, 120) << "a good saved draw is kept";
      }
    }
  }
}

TEST_F(SaveBoundsTest, AFirstRunFlagOfTheWrongTypeKeepsTheProgress) {
  // A string under an integer key cannot answer whether this is a first run, so the other player
  // keys decide.
  save->SetString(GameManager::FIRST_RUN_KEY, "yes");
  save->SetInt(GameManager::COIN_KEY, 4'321);
  // A first run would give one hint, so a count that is still 0 shows that no starting values were
  // written over the save.
  save->SetInt(GameManager::HINT_KEY, 0);
  save->SetInt(GameManager::LEVEL_KEY, 12);
  Start();
  EXPECT_EQ(Manager().currentCoin, 4'321);
  EXPECT_EQ(Manager().currentHint, 0);
  EXPECT_EQ(Manager().currentLevel, 12);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_HOME) << "no tutorial over real progress";
  EXPECT_EQ(save->GetInt(GameManager::FIRST_RUN_KEY), 1);

  // A save without any player key is still a first run.
  FreshSave();
  save->SetString(GameManager::FIRST_RUN_KEY, "yes");
  // Now only the unreadable flag is present, so the starting coins and hint are given and the game
  // opens inside a level, not at home.
  Start();
  EXPECT_EQ(Manager().currentCoin, GameManager::FIRST_RUN_COINS);
  EXPECT_EQ(Manager().currentHint, 1);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_GAME);
}

}  // namespace
}  // namespace game
