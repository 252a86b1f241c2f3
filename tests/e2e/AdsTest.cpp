/*
 * Drives rewarded ads through the running game and checks what the player gets and which state the
 * ad slot ends in. Time passes when a test advances the harness, and the checks rest on a cycle of
 * load, ready, showing and next load. Watching to the end pays and asks for another ad; skipping
 * asks for another without paying; a failed load or show leaves the slot unusable. Further tests
 * cover callbacks from other threads and the game clock standing still under an ad.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/managers/AdsControl.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/managers/ads/BuiltInAdPanel.h"
#include "game/managers/ads/BuiltInAdService.h"
#include "game/scene/UiPaths.h"
#include "game/views/RewardRankView.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::testing_support::LogCapture;
using game::AdReward;
using game::AdsControl;
using game::BuiltInAdPanel;
using game::BuiltInAdService;

constexpr const char* SKIP_BUTTON = "AdCanvas/AdPanel/Card/SkipButton";

class AdsTest : public testsupport::GameFixture {
 protected:
  AdsControl& Ads() { return *AdsControl::instance; }
  // Casting to a reference throws std::bad_cast if another kind of service is installed, so a
  // wrong provider fails the test at once.
  BuiltInAdService& Provider() { return dynamic_cast<BuiltInAdService&>(*Ads().Service()); }
  BuiltInAdPanel& Panel() { return *harness->Get<BuiltInAdPanel>("AdCanvas"); }
  // Shows an ad whose reward only counts, as a rewarded button's callback would pay.
  void ShowCountingAd() {
    Ads().ShowRewardedAd([this](const AdReward&) { ++rewards; });
  }
  // Frames until the condition holds, giving other threads time to call back in between.
  bool AdvanceUntil(const std::function<bool()>& condition, int maxFrames = 600) {
    // The condition is tested before each frame and once more on return, so it must be harmless to
    // call repeatedly. With 600 frames of at least 200 microseconds, other threads get at least
    // 120 ms of real time.
    for (int i = 0; i < maxFrames && !condition(); ++i) {
      harness->Advance(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return condition();
  }
  // The object of the graphic that takes a tap at the centre of the screen.
  std::string TopmostAtCentre() {
    engine::Graphic* hit = runtime->Events().HitTest(runtime->GetScene(), {360.0f, 640.0f});
    return hit ? hit->Owner().Path() : "";
  }

  int rewards = 0;
};

TEST_F(AdsTest, TheRankRewardsDoubleCoinsPlayTheHouseAdToTheEnd) {
  Start();
  game::GameManager& manager = app->Manager();
  game::RewardRankView& rankView = *app->Ui().rwRankView;
  // Before the service has initialised the button does nothing.
  {
    LogCapture log;
    rankView.GetCoinX2();
  }
  EXPECT_FALSE(Panel().IsOpen());

  harness->AdvanceSeconds(1.0);
  ASSERT_TRUE(Ads().IsRewardedAdReady());
  const int coins = manager.currentCoin;
  rankView.ShowView();
  harness->AdvanceSeconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_RANK_GET_COIN_X2).ok());
  ASSERT_TRUE(Panel().IsOpen());
  EXPECT_EQ(Panel().countdownTxt->text, "Reward in 5");
  EXPECT_EQ(Ads().Slot(), AdsControl::AD_SLOT::SHOWING);
  // The ad takes every tap meant for the game below it.
  EXPECT_EQ(TopmostAtCentre().rfind("AdCanvas/AdPanel", 0), 0u) << TopmostAtCentre();

  // About 0.1 s of the 5 s countdown is left here and the text still reads 1, so remaining time is
  // rounded up. The 0.2 s step below then crosses the end.
  harness->AdvanceSeconds(4.9);
  EXPECT_TRUE(Panel().IsOpen());
  EXPECT_EQ(Panel().countdownTxt->text, "Reward in 1");
  EXPECT_EQ(manager.currentCoin, coins);
  harness->AdvanceSeconds(0.2);
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_EQ(manager.currentCoin, coins + 2 * manager.gamePlaySetting.rankRewardBonus);

  // Closing asked for the next ad, which the next press can use once it has loaded.
  EXPECT_EQ(Ads().Slot(), AdsControl::AD_SLOT::LOADING);
  harness->AdvanceSeconds(0.6);
  EXPECT_TRUE(Ads().IsRewardedAdReady());
  // One load came from startup and one from closing the ad.
  EXPECT_EQ(Provider().LoadsRequested(), 2);
  // Waiting out another full ad length would expose a second payment.
  harness->AdvanceSeconds(5.0);
  EXPECT_EQ(manager.currentCoin, coins + 2 * manager.gamePlaySetting.rankRewardBonus);
}

TEST_F(AdsTest, SkippingPaysNothingAndStillLoadsTheNextAd) {
  Start();
  harness->AdvanceSeconds(1.0);
  ShowCountingAd();
  harness->AdvanceSeconds(2.0);
  ASSERT_TRUE(harness->Tap(SKIP_BUTTON).ok());
  EXPECT_FALSE(Panel().IsOpen());
  // The skip came 2 s into the ad, so 5 s more goes well past the moment it would have paid.
  harness->AdvanceSeconds(5.0);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(Ads().IsRewardedAdReady());
  EXPECT_EQ(Provider().LoadsRequested(), 2);
  // Searching backwards from position 0 can only match a prefix, so npos means the topmost path
  // does not start with AdCanvas.
  EXPECT_EQ(TopmostAtCentre().rfind("AdCanvas", 0), std::string::npos);
}

TEST_F(AdsTest, AFailedLoadLeavesAdsOffUntilTheAppRestarts) {
  LogCapture log;
  Start();
  // Set before any time advances, so that the first load is the one that fails.
  Provider().settings.failLoads = true;
  harness->AdvanceSeconds(2.0);
  EXPECT_EQ(Ads().Slot(), AdsControl::AD_SLOT::EMPTY);
  EXPECT_FALSE(Ads().IsRewardedAdReady());
  ShowCountingAd();
  harness->AdvanceSeconds(6.0);
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Provider().LoadsRequested(), 1);

  Restart();
  harness->AdvanceSeconds(1.0);
  EXPECT_TRUE(Ads().IsRewardedAdReady());
}

TEST_F(AdsTest, AFailedShowSpendsTheAdUntilRestart) {
  LogCapture log;
  Start();
  harness->AdvanceSeconds(1.0);
  Provider().settings.failShows = true;
  ShowCountingAd();
  harness->AdvanceSeconds(6.0);
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Ads().Slot(), AdsControl::AD_SLOT::SPENT);
  EXPECT_FALSE(Ads().IsRewardedAdReady());
  // A failed show requests no replacement, unlike a skipped or finished ad, so the count stays at
  // the startup load.
  EXPECT_EQ(Provider().LoadsRequested(), 1);
}

TEST_F(AdsTest, CallbacksFromTheProvidersThreadsRunOnTheMainThread) {
  Start();
  Provider().settings.callbacksFromThread = true;
  ASSERT_TRUE(AdvanceUntil([&] { return Ads().IsRewardedAdReady(); }));
  const std::thread::id mainThread = std::this_thread::get_id();
  // A default id matches no running thread, so the comparison cannot pass unless the callback
  // stored one.
  std::thread::id paidOn;
  Ads().ShowRewardedAd([&](const AdReward&) {
    paidOn = std::this_thread::get_id();
    ++rewards;
  });
  ASSERT_TRUE(AdvanceUntil([&] { return rewards > 0; }));
  EXPECT_EQ(paidOn, mainThread);
  // Waiting for the next ad gives a duplicate reward callback time to arrive before the count is
  // checked.
  EXPECT_TRUE(AdvanceUntil([&] { return Ads().IsRewardedAdReady(); }));
  EXPECT_EQ(rewards, 1);
}

}  // namespace

namespace {

class AdPauseTest : public testsupport::GameFixture {};

// A full-screen ad stops the game below it: the level's countdown waits until it closes.
TEST_F(AdPauseTest, TheGameTimeStandsStillWhileTheAdIsUp) {
  Start(4);
  harness->AdvanceSeconds(1.0);
  game::AdsControl* ads = game::AdsControl::instance.Get();
  ASSERT_TRUE(ads && ads->IsRewardedAdReady());
  const double before = runtime->GetServices().time.time;
  bool paid = false;
  ads->ShowRewardedAd([&](const game::AdReward&) { paid = true; });
  harness->AdvanceSeconds(3.0);
  EXPECT_TRUE(runtime->App().GameTimePaused());
  EXPECT_NEAR(runtime->GetServices().time.time, before, 0.05);
  EXPECT_FALSE(paid);
  // This makes 5.5 s in total, past the 5 s ad.
  harness->AdvanceSeconds(2.5);
  EXPECT_TRUE(paid);
  EXPECT_FALSE(runtime->App().GameTimePaused());
  harness->AdvanceSeconds(1.0);
  EXPECT_GT(runtime->GetServices().time.time, before + 0.9);
}

}  // namespace
