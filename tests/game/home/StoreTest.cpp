/*
 * Drives both store screens, the home page and the in-level view, through the shared home fixture
 * with taps, ads and clock moves, then checks the coins, stars and free-ad allowance they display.
 * The two screens read one wallet and one allowance, so a change made through one is expected on
 * the other. Saved values have to be in place before StartHome(), because the timers read them on
 * start. A rewarded ad must be ready before a free-coins tap that is meant to open one.
 */
#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"
#include "game/scene/UiPaths.h"
#include "game/views/StoreLayer.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using hometest::HomeFixture;

class StoreTest : public HomeFixture {
 protected:
  game::StoreLayer& Page() { return *Ui().storeLayer; }
  game::StoreView& View() { return *Ui().storeView; }
  void ToStorePage() {
    ASSERT_TRUE(harness->Tap(hometest::TABS[0]).ok());
    AfterSlide();
  }
  // InitView() comes before ShowView(), and the 0.2 seconds let the view finish appearing before a
  // test taps it.
  void OpenStoreView() {
    View().InitView();
    View().ShowView();
    Seconds(0.2);
  }
};

TEST_F(StoreTest, BothStoresShowTheAllowanceAndTheViewTheWalletAndLives) {
  StartHome();
  const std::string full = FreeAds().CustomFullLivesText;
  EXPECT_EQ(Page().freeAdsValueTxt->text, "10");
  EXPECT_EQ(Page().freeAdsTimerTxt->text, full);
  EXPECT_EQ(View().freeAdsValueTxt->text, "10");
  EXPECT_EQ(View().freeAdsTimerTxt->text, full);
  EXPECT_EQ(View().coinTxt->text, "100");
  EXPECT_EQ(View().starTxt->text, "0");
  EXPECT_EQ(View().heartTxt->text, "5");
  EXPECT_EQ(View().heartFullTxt->text, Lives().GetRecoveryTimeText());
}

TEST_F(StoreTest, AWatchedAdPaysFiftyCoinsOnceAndStartsTheAllowanceCountdown) {
  StartHome();
  ASSERT_TRUE(WaitForRewardedAd());
  ToStorePage();
  ASSERT_TRUE(harness->Tap(hometest::STORE_PAGE_FREE_COINS).ok());
  // The tap alone leaves the balance at 100. The 50 coins and the drop from 10 free ads to 9 are
  // checked after the ad has been watched.
  EXPECT_EQ(Manager().currentCoin, 100) << "nothing before the reward";
  WatchAd();
  EXPECT_EQ(Manager().currentCoin, 150);
  EXPECT_EQ(save->GetInt(game::GameManager::COIN_KEY), 150);
  EXPECT_EQ(Home().coinTxt->text, "150");
  EXPECT_EQ(View().coinTxt->text, "150");
  EXPECT_EQ(FreeAds().freeAdsNumber, 9);
  EXPECT_EQ(Page().freeAdsValueTxt->text, "9");
  EXPECT_EQ(View().freeAdsValueTxt->text, "9");
  const std::string timer = Page().freeAdsTimerTxt->text;
  // Frames run between taking the free ad and this check, so the countdown may already have lost
  // its first second.
  EXPECT_TRUE(timer == "30:00" || timer == "29:59") << timer;
  EXPECT_EQ(View().freeAdsTimerTxt->text, timer);
}

TEST_F(StoreTest, StarsCommittedFromALevelShowOnTheHomeScreenAndInTheStore) {
  StartHome();
  Manager().inGameStar = 12;
  Manager().CommitStars();
  EXPECT_EQ(Home().starTxt->text, "12");
  EXPECT_EQ(View().starTxt->text, "12");
}

TEST_F(StoreTest, ARestartKeepsTheTimeAlreadyWaitedForTheNextFreeAd) {
  // Two taken 35 minutes ago: one is back and 5 minutes of the next are waited.
  save->SetInt(game::FreeAdsTimer::FREE_ADS_NUMBER_KEY, 8);
  save->SetString(game::FreeAdsTimer::RECOVERY_TIME_KEY,
                  engine::Ticks::ToText(clockTicks - engine::Ticks::FromSeconds(35 * 60.0)));
  StartHome();
  EXPECT_EQ(Page().freeAdsValueTxt->text, "9");
  // Of the 35 minutes, 30 return one ad (8 + 1 = 9) and 5 count towards the next, leaving 25:00.
  // Startup frames take a fraction of a second and the text drops fractions, hence 24:59.
  EXPECT_EQ(Page().freeAdsTimerTxt->text, "24:59");

  Restart();  // at the same wall-clock time
  Seconds(0.2);
  EXPECT_EQ(Page().freeAdsTimerTxt->text, "24:59");
  ASSERT_TRUE(harness->MoveClockMinutes(5).ok());
  Restart();
  Seconds(0.2);
  // Ten of the 30 minutes are now waited, so the number stays at 9 and the text falls by exactly
  // five minutes.
  EXPECT_EQ(Page().freeAdsValueTxt->text, "9");
  EXPECT_EQ(Page().freeAdsTimerTxt->text, "19:59");
}

TEST_F(StoreTest, TheInLevelStorePaysThroughThePageFromTheSameAllowance) {
  StartHome();
  Manager().PlayLevel();
  ASSERT_TRUE(WaitForRewardedAd());
  OpenStoreView();
  ASSERT_TRUE(harness->Tap(hometest::STORE_VIEW_FREE_COINS).ok());
  WatchAd();
  EXPECT_EQ(Manager().currentCoin, 150);
  EXPECT_EQ(View().coinTxt->text, "150");
  EXPECT_EQ(FreeAds().freeAdsNumber, 9);
  EXPECT_EQ(Page().freeAdsValueTxt->text, "9");
}

TEST_F(StoreTest, WithoutFreeAdsTheButtonOnlySoundsAndASkippedAdPaysNothing) {
  StartHome();
  ASSERT_TRUE(WaitForRewardedAd());
  ToStorePage();
  // An ad skipped before its end pays nothing either.
  ASSERT_TRUE(harness->Tap(hometest::STORE_PAGE_FREE_COINS).ok());
  ASSERT_TRUE(AdPanel().IsOpen());
  AdPanel().Skip();
  harness->Advance(3);
  EXPECT_EQ(Manager().currentCoin, 100);
  EXPECT_EQ(FreeAds().freeAdsNumber, 10);

  // Uses up the allowance without paying coins: UseFreeAd() returns false once none is left.
  while (FreeAds().UseFreeAd()) {
  }
  // An ad is made ready again so that the closed panel below can be put down to the empty
  // allowance and not to a missing ad.
  ASSERT_TRUE(WaitForRewardedAd());
  const int sounds = ButtonSounds();
  ASSERT_TRUE(harness->Tap(hometest::STORE_PAGE_FREE_COINS).ok());
  EXPECT_EQ(ButtonSounds(), sounds + 1);
  EXPECT_FALSE(AdPanel().IsOpen());
  harness->Advance(3);
  EXPECT_EQ(Manager().currentCoin, 100);
}

TEST_F(StoreTest, ClosingTheInLevelStoreSoundsAndFadesItOut) {
  StartHome();
  OpenStoreView();
  ASSERT_TRUE(View().isShow);
  const int sounds = ButtonSounds();
  ASSERT_TRUE(harness->Tap(game::UiPaths::STORE_CLOSE).ok());
  EXPECT_GE(ButtonSounds(), sounds + 1);
  // The fade has to be over within this time, since alpha is compared with exactly zero.
  Seconds(0.2);
  EXPECT_FALSE(View().isShow);
  EXPECT_EQ(View().canvasGroup->alpha, 0.0f);
}

}  // namespace
