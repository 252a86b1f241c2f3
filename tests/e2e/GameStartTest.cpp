#include "game/gameplay/BoardGenerator.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/GameView.h"
#include "game/views/HomeView.h"
#include "tests/support/GameFixture.h"

namespace {

using game::GAME_STATE;
using game::GameManager;

class GameStartTest : public testsupport::GameFixture {};

TEST_F(GameStartTest, FirstLaunchGoesIntoLevelOneAndTheSecondOpensHome) {
  Start();
  GameManager& m = app->Manager();
  EXPECT_EQ(m.currentState, GAME_STATE::IN_GAME);
  EXPECT_EQ(m.currentLevel, 1);
  EXPECT_EQ(m.currentCoin, 100);
  EXPECT_EQ(m.currentStar, 0);
  EXPECT_EQ(m.currentHint, 1);
  EXPECT_EQ(m.currentShuffle, 1);
  EXPECT_EQ(m.currentFreeze, 1);
  EXPECT_EQ(save->GetInt(GameManager::COIN_KEY), 100);
  EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 1);
  EXPECT_EQ(save->GetInt(GameManager::FIRST_RUN_KEY), 1);
  harness->AdvanceSeconds(0.2);
  EXPECT_TRUE(app->Ui().gameView->isShow);

  Restart();
  EXPECT_EQ(app->Manager().currentState, GAME_STATE::IN_HOME);
  harness->AdvanceSeconds(0.2);
  EXPECT_TRUE(app->Ui().homeView->isShow);
  EXPECT_FALSE(app->Ui().gameView->isShow);
}

}  // namespace
