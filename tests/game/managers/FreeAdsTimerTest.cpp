/*
 * Checks the free-ad allowance: a cap of ten, one ad back per 30 minutes, and progress that
 * survives restarts and time in the background. Tests write the save, open the timer through the
 * shared fixture, then move time by frames, absence or reopening. Time already waited is carried
 * in the saved recovery time.
 */
#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"
#include "game/managers/FreeAdsTimer.h"
#include "tests/game/managers/TimerFixture.h"

namespace {

using game::FreeAdsTimer;
using timertest::MinutesFromNow;
using timertest::NOW;

class FreeAdsTimerTest : public timertest::TimerFixture<FreeAdsTimer> {
 protected:
  // Must run before Open(), because the timer reads these values when it starts.
  void SaveFreeAds(int number, int maxFreeAds, int64_t recoveryTime) {
    save->SetInt(FreeAdsTimer::MAX_FREE_ADS_KEY, maxFreeAds);
    save->SetInt(FreeAdsTimer::FREE_ADS_NUMBER_KEY, number);
    save->SetString(FreeAdsTimer::RECOVERY_TIME_KEY, engine::Ticks::ToText(recoveryTime));
  }
};

TEST_F(FreeAdsTimerTest, FirstRunIsAFullAllowance) {
  FreeAdsTimer& ads = Open();
  EXPECT_EQ(ads.freeAdsNumber, 10);
  EXPECT_EQ(ads.MaxFreeAds(), 10);
  EXPECT_EQ(ads.GetFreeAdsText(), "10");
  EXPECT_EQ(ads.GetRecoveryTimeText(), "Full");
  EXPECT_EQ(save->GetInt(FreeAdsTimer::FREE_ADS_NUMBER_KEY), 10);
}

TEST_F(FreeAdsTimerTest, OneTakenAtFullComesBackAfterThirtyMinutesOfPlay) {
  FreeAdsTimer& ads = Open();
  int changes = 0;
  ads.OnLivesChanged.AddListener([&] { ++changes; });
  EXPECT_TRUE(ads.UseFreeAd());
  EXPECT_EQ(ads.freeAdsNumber, 9);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ads.GetRecoveryTimeText(), "30:00");
  EXPECT_EQ(save->GetInt(FreeAdsTimer::FREE_ADS_NUMBER_KEY), 9);
  // Each frame here is one second long, so 1800 of them bring 30:00 to 00:00. The ad itself comes
  // back on the frame after that.
  Frames(30 * 60);
  EXPECT_EQ(ads.freeAdsNumber, 9);
  EXPECT_EQ(ads.GetRecoveryTimeText(), "00:00");
  Frames(1);
  EXPECT_EQ(ads.freeAdsNumber, 10);
  EXPECT_EQ(ads.GetRecoveryTimeText(), "Full");
  EXPECT_EQ(save->GetInt(FreeAdsTimer::FREE_ADS_NUMBER_KEY), 10);
}

TEST_F(FreeAdsTimerTest, TenInARowLeaveNone) {
  FreeAdsTimer& ads = Open();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(ads.UseFreeAd());
  EXPECT_FALSE(ads.UseFreeAd());
  EXPECT_EQ(ads.freeAdsNumber, 0);
  // The countdown began with the first one taken.
  EXPECT_EQ(ads.GetRecoveryTimeText(), "30:00");
}

TEST_F(FreeAdsTimerTest, CatchUpAtStartAndFromTheBackground) {
  // 95 minutes hold three periods of 30, so 4 + 3 = 7. The 5 minutes left over leave 25:00 to wait
  // and move the saved time to five minutes ago.
  SaveFreeAds(4, 10, MinutesFromNow(-95));
  FreeAdsTimer& ads = Open();
  EXPECT_EQ(ads.freeAdsNumber, 7);
  EXPECT_EQ(ads.GetRecoveryTimeText(), "25:00");
  EXPECT_EQ(*engine::Ticks::FromText(save->GetString(FreeAdsTimer::RECOVERY_TIME_KEY)),
            MinutesFromNow(-5));
  // The 5 minutes kept plus 40 away make 45: one more ad, 15 minutes waited and 15:00 to go.
  AwayFor(40);
  EXPECT_EQ(ads.freeAdsNumber, 8);
  EXPECT_EQ(ads.GetRecoveryTimeText(), "15:00");
}

TEST_F(FreeAdsTimerTest, ARestartKeepsThePartOfThePeriodAlreadyWaited) {
  SaveFreeAds(4, 10, MinutesFromNow(-95));
  EXPECT_EQ(Open().GetRecoveryTimeText(), "25:00");
  struct Step {
    double minutesLater;
    int number;
    const char* text;
  };
  // Reopened at once, after 5 minutes, then across the next free ad.
  for (const Step& step : {Step{0, 7, "25:00"}, Step{5, 7, "20:00"}, Step{25, 8, "25:00"}}) {
    SCOPED_TRACE(step.minutesLater);
    // Steps add up, since each reopening starts from the last. By the third, 5 + 5 + 25 = 35
    // minutes are waited, which gives the eighth ad and leaves 25:00.
    FreeAdsTimer& reopened = Reopen(step.minutesLater);
    EXPECT_EQ(reopened.freeAdsNumber, step.number);
    EXPECT_EQ(reopened.GetRecoveryTimeText(), step.text);
  }
}

TEST_F(FreeAdsTimerTest, ASavedNumberAboveTheCapIsCut) {
  SaveFreeAds(14, 10, NOW);
  EXPECT_EQ(Open().freeAdsNumber, 10);
}

}  // namespace
