#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"
#include "game/bot/Bot.h"
#include "game/bot/ViewDriver.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/scene/UiPaths.h"
#include "game/views/GameLoadingView.h"
#include "game/views/GameView.h"
#include "game/views/HomeView.h"
#include "game/views/RewardRankView.h"
#include "game/views/StoreView.h"
#include "tests/support/GameFixture.h"

namespace {

using bot::Booster;
using bot::Bot;
using bot::BotOptions;
using bot::FailAnswer;
using game::GAME_STATE;
using game::GameManager;
using game::LivesManager;

class FlowBotTest : public testsupport::GameFixture {
 protected:
  // A returning player on `level` with `coins` and `lives`: the home screen opens.
  void StartReturning(int level, int coins, int lives) {
    save->SetInt(GameManager::FIRST_RUN_KEY, 1);
    save->SetInt(GameManager::LEVEL_KEY, level);
    save->SetInt(GameManager::COIN_KEY, coins);
    save->SetInt(LivesManager::LIVES_KEY, lives);
    save->SetString(LivesManager::RECOVERY_TIME_KEY, engine::Ticks::ToText(clockTicks));
    Start();
    ASSERT_EQ(Manager().currentState, GAME_STATE::IN_HOME);
  }
  ~FlowBotTest() override {
    Stop();
    if (!copy_.empty()) std::filesystem::remove_all(copy_);
  }
  // Plays on a copy of the built content with these files (path, text) written over it.
  void UseContent(const std::vector<std::pair<std::string, std::string>>& files) {
    namespace fs = std::filesystem;
    copy_ = fs::path(testing::TempDir()) / ("flow-content-" + std::to_string(::getpid()));
    fs::remove_all(copy_);
    fs::copy(SHELFWISE_CONTENT_DIR, copy_, fs::copy_options::recursive);
    for (const auto& [path, text] : files) std::ofstream(copy_ / path) << text;
    contentRoot = copy_.string();
  }
  GameManager& Manager() { return app->Manager(); }
  game::UIManager& Ui() { return app->Ui(); }
  LivesManager& Lives() { return *Manager().livesManager; }
  int Saved(const char* key) { return save->GetInt(key); }

 private:
  std::filesystem::path copy_;
};

// From a first launch the bot plays levels 1 to 30 through every view a player meets: wins
// claimed through the ad, pop-ups closed, boosters used and got from their offers, and any
// time-out continued. The save afterwards holds exactly what the bot saw the screens pay and
// charge.
TEST_F(FlowBotTest, ThirtyLevelsFromAFirstLaunchLeaveTheSaveAtWhatTheFlowPaid) {
  // One level with a clock too short to finish unfrozen, so the booster paths run whatever the
  // authored times are.
  UseContent({{"Levels/Level25.json",
               R"({"ID": 25, "sceneID": 16, "time": 12, "totalProductCount": 15,
                   "dynamicProductSet": 6, "singlePush": 5, "roundsEmptyPlaceCount": 3})"}});
  Start();
  BotOptions options;
  options.claim = true;
  options.boosters = true;
  options.continues = {FailAnswer::BY_COINS, FailAnswer::FREE};
  options.goOnAfterLastWin = true;
  Bot player(*harness, *app, options);
  const std::vector<bot::LevelResult> results = player.PlayLevels(30);
  const bot::Ledger& seen = player.Seen();
  ASSERT_EQ(seen.levelsWon, 30) << (results.empty() ? "" : results.back().outcome);
  EXPECT_EQ(results.front().level, 1);
  EXPECT_EQ(results.back().level, 30);

  EXPECT_EQ(Saved(GameManager::LEVEL_KEY), 31);
  EXPECT_EQ(Manager().currentLevel, 31);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_GAME);

  EXPECT_EQ(seen.claims, 30) << "the ad is ready again by every win";
  EXPECT_EQ(Saved(GameManager::STAR_KEY), seen.starsCommitted);
  EXPECT_EQ(Manager().currentStar, seen.starsCommitted);

  const int coins = GameManager::FIRST_RUN_COINS + seen.coinsEarned - seen.coinsSpent;
  EXPECT_EQ(Saved(GameManager::COIN_KEY), coins);
  EXPECT_EQ(Manager().currentCoin, coins);
  const struct {
    Booster kind;
    const char* key;
    int stock;
  } boosters[] = {{Booster::HINT, GameManager::HINT_KEY, Manager().currentHint},
                  {Booster::SHUFFLE, GameManager::SHUFFLE_KEY, Manager().currentShuffle},
                  {Booster::FREEZE, GameManager::FREEZE_KEY, Manager().currentFreeze}};
  for (const auto& b : boosters) {
    EXPECT_EQ(Saved(b.key), 1 + seen.StockChange(b.kind)) << b.key;
    EXPECT_EQ(b.stock, 1 + seen.StockChange(b.kind)) << b.key;
  }
  EXPECT_GT(seen.boostersUsed[0] + seen.boostersUsed[1] + seen.boostersUsed[2], 0);

  // Every rank step offered its reward once, and every third and fifth win its pop-up.
  const game::GamePlaySetting& setting = Manager().gamePlaySetting;
  EXPECT_EQ(seen.rankRewards, Manager().currentXPRank / setting.rankStep);
  EXPECT_EQ(seen.coinsEarned, seen.rankRewards * setting.rankRewardBonus);
  EXPECT_EQ(seen.chestsClosed, 30 / setting.rewardVictoryProgressMax);
  EXPECT_EQ(seen.wheelsClosed, 30 / setting.luckySpinProgressMax);
  // The run is shorter than one life takes to grow back.
  EXPECT_EQ(Lives().lives, Lives().MaxLives() - seen.givenUp);
}

TEST_F(FlowBotTest, ATimedOutLevelContinuesForCoinsThenFreeAndIsThenGivenUpForALife) {
  ASSERT_NO_FATAL_FAILURE(StartReturning(20, 400, 5));  // a 55 s level
  BotOptions options;
  options.lose = true;
  // The second coin continue finds no coins: the store opens, and the bot closes it and
  // continues free instead.
  options.continues = {FailAnswer::BY_COINS, FailAnswer::BY_COINS, FailAnswer::FREE};
  Bot player(*harness, *app, options);
  ASSERT_TRUE(player.PlayFromHome());
  const bot::LevelResult result = player.PlayLevel();

  EXPECT_FALSE(result.won);
  EXPECT_EQ(result.outcome, "gave up");
  EXPECT_EQ(result.continues, 2);
  EXPECT_NEAR(result.seconds, 55.0 + 60.0 + 60.0, 1.0);
  const bot::Ledger& seen = player.Seen();
  EXPECT_EQ(seen.continuesByCoins, 1);
  EXPECT_EQ(seen.continuesFree, 1);
  EXPECT_EQ(seen.coinsSpent, 400);
  EXPECT_EQ(Manager().currentCoin, 0);
  EXPECT_EQ(Saved(GameManager::COIN_KEY), 0);
  EXPECT_FALSE(Ui().storeView->isShow);

  EXPECT_EQ(Lives().lives, 4);
  EXPECT_EQ(Saved(LivesManager::LIVES_KEY), 4);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_HOME);
  EXPECT_TRUE(Ui().homeView->isShow);
  EXPECT_EQ(Ui().homeView->heartTxt->text, "4");
  EXPECT_FALSE(app->Board().shelfRoot);
  EXPECT_EQ(Manager().currentLevel, 20);

  // A life is left: the home screen's play button starts the same level again.
  ASSERT_TRUE(player.PlayFromHome());
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_GAME);
  EXPECT_EQ(Manager().currentLevel, 20);
  EXPECT_NEAR(Ui().gameView->clock->currentTime, 54.0f, 1.0f);
}

TEST_F(FlowBotTest, WithTheLastLifeGivenUpTheRunEndsAtHomeUnlessTheBotWaitsForALife) {
  ASSERT_NO_FATAL_FAILURE(StartReturning(20, 0, 1));
  BotOptions options;
  options.lose = true;
  Bot player(*harness, *app, options);
  const std::vector<bot::LevelResult> results = player.PlayLevels(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].outcome, "gave up");
  EXPECT_EQ(Lives().lives, 0);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_HOME);
  EXPECT_FALSE(Ui().storeView->isShow) << "play was not tapped without a life";

  options.waitForLives = true;
  Bot patient(*harness, *app, options);
  ASSERT_TRUE(patient.PlayFromHome());
  EXPECT_EQ(patient.Seen().lifeWaits, 1);
  EXPECT_EQ(Lives().lives, 1);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_GAME);
}

// A reward view that is closing takes no more taps: the bot found a second tap on the rank
// reward's claim, as the view began to close, paying the reward again.
TEST_F(FlowBotTest, ARankRewardPaysOnceEvenForATapAsItCloses) {
  ASSERT_NO_FATAL_FAILURE(StartReturning(5, 100, 5));
  bot::ViewDriver view(*harness);
  ASSERT_TRUE(view.TapWhenReady(Bot::PLAY_BUTTON, 1.0));
  harness->AdvanceSeconds(1.1);
  game::RewardRankView& rank = *Ui().rwRankView;
  rank.ShowView();
  constexpr const char* CLAIM = game::UiPaths::REWARD_RANK_GET_COIN;
  ASSERT_TRUE(view.TapWhenReady(CLAIM, 0.5));
  EXPECT_EQ(Manager().currentCoin, 150);
  // The frame the view re-enables its buttons and starts to close.
  ASSERT_TRUE(view.WaitFor([&] { return rank.getCoinBtn->interactable; }, 2.0));
  ASSERT_TRUE(harness->Tap(CLAIM).ok());
  harness->AdvanceSeconds(2.0);
  EXPECT_EQ(Manager().currentCoin, 150);
  EXPECT_EQ(Saved(GameManager::COIN_KEY), 150);
  EXPECT_FALSE(rank.isShow);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_GAME);
}

}  // namespace
