#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/WallClock.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/views/HomeView.h"
#include "tests/support/GameFixture.h"

namespace {

using game::LivesManager;

class LivesTest : public testsupport::GameFixture {
 protected:
  // A returning player (the home screen opens) with some lives spent.
  void SaveReturningPlayer(int lives, double minutesSinceRecovery) {
    save->SetInt(game::GameManager::FIRST_RUN_KEY, 1);
    save->SetInt(LivesManager::LIVES_KEY, lives);
    save->SetString(LivesManager::RECOVERY_TIME_KEY,
                    engine::Ticks::ToText(clockTicks -
                                          engine::Ticks::FromSeconds(minutesSinceRecovery * 60.0)));
  }
  LivesManager& Lives() { return *app->Manager().livesManager; }
  std::string HomeLives() { return app->Ui().homeView->heartTxt->text; }
  std::string HomeTimer() { return app->Ui().homeView->heartFullTxt->text; }
};

TEST_F(LivesTest, TheHomeScreenShowsLivesRegainedWhileTheAppWasClosed) {
  SaveReturningPlayer(2, 75);
  Start();
  EXPECT_EQ(Lives().lives, 4);
  EXPECT_EQ(HomeLives(), "4");
  EXPECT_EQ(HomeTimer(), "14:59");  // the first frame already counted down
  harness->AdvanceSeconds(60.0);
  EXPECT_EQ(HomeTimer(), "13:59");
  nlohmann::json dump = Lives().DumpState();
  EXPECT_EQ(dump["lives"], 4);
  EXPECT_EQ(dump["recoveryTimeText"], "13:59");

  // The fake wall clock does not follow frame time: the minute just played is moved by hand.
  // Closed then, and again five minutes later: the countdown goes on where it was.
  ASSERT_TRUE(harness->MoveClockMinutes(1).ok());
  Restart();
  EXPECT_EQ(HomeLives(), "4");
  EXPECT_EQ(HomeTimer(), "13:59");
  ASSERT_TRUE(harness->MoveClockMinutes(5).ok());
  Restart();
  EXPECT_EQ(HomeLives(), "4");
  EXPECT_EQ(HomeTimer(), "08:59");
}

TEST_F(LivesTest, ComingBackFromTheBackgroundCatchesUp) {
  SaveReturningPlayer(1, 0);
  Start();
  EXPECT_EQ(HomeLives(), "1");
  harness->Background();
  harness->AdvanceSeconds(1.0);  // frames still run behind a paused app: nothing counts
  EXPECT_EQ(HomeTimer(), "29:59");
  ASSERT_TRUE(harness->MoveClockMinutes(200).ok());
  harness->Foreground();
  EXPECT_EQ(HomeLives(), "5");
  EXPECT_EQ(HomeTimer(), "Full");
  EXPECT_EQ(save->GetInt(LivesManager::LIVES_KEY), 5);
}

}  // namespace
