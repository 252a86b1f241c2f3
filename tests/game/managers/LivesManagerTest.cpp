/*
 * Checks how lives are spent, capped, recovered and saved, how timed infinite lives run, and how
 * the countdown is written out. Most tests seed the save, open the manager through the shared
 * fixture and then move time by frames or by the wall clock. One life returns per 30 minutes, and
 * the saved recovery time marks the start of the current wait. Odd clocks, unreadable saves and
 * failing flushes are fed in to see that the manager carries on and logs them.
 */
#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"
#include "game/managers/LivesManager.h"
#include "game/managers/RecoveryClock.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/game/managers/TimerFixture.h"

namespace {

using engine::testing_support::LogCapture;
using game::LivesManager;
using timertest::MinutesFromNow;
using timertest::NOW;

class LivesManagerTest : public timertest::TimerFixture<LivesManager> {
 protected:
  // Call it before Open(), which is when the manager loads these values.
  void SaveLives(int lives, int maxLives, int64_t recoveryTime) {
    save->SetInt(LivesManager::MAX_LIVES_KEY, maxLives);
    save->SetInt(LivesManager::LIVES_KEY, lives);
    save->SetString(LivesManager::RECOVERY_TIME_KEY, engine::Ticks::ToText(recoveryTime));
  }
  // Dereferences the parsed value directly, so use it only where the save is known to hold a
  // readable time.
  int64_t SavedRecoveryTime() {
    return *engine::Ticks::FromText(save->GetString(LivesManager::RECOVERY_TIME_KEY));
  }
};

TEST_F(LivesManagerTest, FirstRunIsAFullStockAndSavesIt) {
  LivesManager& lives = Open();
  EXPECT_EQ(lives.lives, 5);
  EXPECT_EQ(lives.MaxLives(), 5);
  EXPECT_FALSE(lives.HasInfiniteLives());
  EXPECT_EQ(lives.GetLivesText(), "5");
  EXPECT_EQ(lives.GetRecoveryTimeText(), "Full");
  EXPECT_EQ(save->GetInt(LivesManager::LIVES_KEY), 5);
  EXPECT_EQ(save->GetInt(LivesManager::MAX_LIVES_KEY), 5);
  EXPECT_EQ(SavedRecoveryTime(), NOW);
}

TEST_F(LivesManagerTest, SavedLivesAboveTheCapAreCutAtLoad) {
  SaveLives(8, 5, NOW);
  EXPECT_EQ(Open().lives, 5);
}

TEST_F(LivesManagerTest, CatchUpGrantsWhatTheClockOwes) {
  // The recovery time is compared as well as the lives, because it is what carries the unfinished
  // part of a wait into the next session.
  struct Case {
    const char* name;
    int lives;
    double minutesAgo;
    int expectedLives;
    double expectedCountdownMinutes;
    int64_t expectedRecoveryTime;
  };
  // After 75 minutes, two periods give 2 + 2 = 4 lives, and the other 15 minutes stay as a stamp
  // 15 minutes old. Reaching the cap resets the stamp to now, while a stock that was full at load
  // leaves it alone. A stamp 10 minutes in the future makes the wait 30 + 10 = 40.
  const Case cases[] = {
      {"75 minutes: two lives, the remainder is kept", 2, 75, 4, 15, MinutesFromNow(-15)},
      {"10 hours: full", 2, 600, 5, 0, NOW},
      {"under one period: nothing yet", 2, 20, 2, 10, MinutesFromNow(-20)},
      {"clock set back 10 minutes: the wait grows", 2, -10, 2, 40, MinutesFromNow(10)},
      {"already full: nothing to do", 5, 600, 5, 0, MinutesFromNow(-600)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case saved, so each row starts from its own values alone.
    FreshSave();
    SaveLives(c.lives, 5, MinutesFromNow(-c.minutesAgo));
    LivesManager& lives = Open();
    EXPECT_EQ(lives.lives, c.expectedLives);
    EXPECT_NEAR(lives.secondsToNextLife, c.expectedCountdownMinutes * 60.0, 1e-6);
    EXPECT_EQ(save->GetInt(LivesManager::LIVES_KEY), c.expectedLives);
    EXPECT_EQ(SavedRecoveryTime(), c.expectedRecoveryTime);
  }
}

TEST_F(LivesManagerTest, TheRemainderIsCarriedOverARestart) {
  // 75 minutes give two lives, 1 + 2 = 3, with 15 minutes waited. The steps below continue from
  // there: 15 + 5 + 25 = 45 makes a fourth life with 15 minutes over.
  SaveLives(1, 5, MinutesFromNow(-75));
  EXPECT_NEAR(Open().secondsToNextLife, 15 * 60.0, 1e-6);
  struct Step {
    double minutesLater;
    int lives;
    const char* text;
  };
  // Reopened at once, after 5 minutes, then across the next life.
  for (const Step& step : {Step{0, 3, "15:00"}, Step{5, 3, "10:00"}, Step{25, 4, "15:00"}}) {
    SCOPED_TRACE(step.minutesLater);
    LivesManager& reopened = Reopen(step.minutesLater);
    EXPECT_EQ(reopened.lives, step.lives);
    EXPECT_EQ(reopened.GetRecoveryTimeText(), step.text);
  }
}

TEST_F(LivesManagerTest, ReturningFromTheBackgroundCatchesUp) {
  SaveLives(1, 5, NOW);
  Open();
  // 65 minutes are two periods and 5 minutes over: 1 + 2 = 3 lives and 25 minutes to go.
  AwayFor(65);
  EXPECT_EQ(timer->lives, 3);
  EXPECT_NEAR(timer->secondsToNextLife, 25 * 60.0, 1e-6);
  EXPECT_TRUE(timer->isTicking);
}

TEST_F(LivesManagerTest, AClockSetFarBackBoundsTheWaitAndWarnsOnce) {
  LogCapture log;
  SaveLives(2, 5, MinutesFromNow(365.0 * 24 * 60));
  LivesManager& lives = Open();
  EXPECT_EQ(lives.lives, 2);
  // A stamp a year ahead would mean a year's wait. It is pulled back to 30 minutes ahead, so the
  // longest wait is 30 + 30 = 60 minutes.
  EXPECT_NEAR(lives.secondsToNextLife, 60 * 60.0, 1e-6);
  EXPECT_EQ(SavedRecoveryTime(), MinutesFromNow(30));
  // Two days back puts the corrected stamp far in the future again. The wait is bounded a second
  // time, but no second warning is logged.
  runtime->GetFakeClock()->Set(NOW - 2 * engine::Ticks::PER_DAY);
  AwayFor(0);
  EXPECT_NEAR(timer->secondsToNextLife, 60 * 60.0, 1e-6);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("set back"), std::string::npos);
}

TEST_F(LivesManagerTest, AClockOutsideTheCalendarIsClampedAndWarnsOnce) {
  LogCapture log;
  // The clock reads past the largest valid tick value, so the manager works with that largest
  // value. So much time has then passed since NOW that the stock is full.
  clockTicks = engine::Ticks::MAX_VALUE + 1000;
  SaveLives(2, 5, NOW);
  LivesManager& lives = Open();
  EXPECT_EQ(lives.lives, 5);
  EXPECT_EQ(SavedRecoveryTime(), engine::Ticks::MAX_VALUE);
  AwayFor(10);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(LivesManagerTest, UnreadableSavedTimesAreTreatedAsAbsent) {
  LogCapture log;
  SaveLives(2, 5, NOW);
  save->SetString(LivesManager::RECOVERY_TIME_KEY, "yesterday");
  save->SetString(LivesManager::INFINITE_START_KEY, "-1");
  // These minutes mean nothing without a readable start, so they must be dropped to 0 and not
  // counted from now.
  save->SetInt(LivesManager::INFINITE_MINUTES_KEY, 600);
  LivesManager& lives = Open();
  EXPECT_EQ(lives.lives, 2);
  // With the saved time ignored, the wait starts over at a full period.
  EXPECT_EQ(lives.GetRecoveryTimeText(), "30:00");
  EXPECT_FALSE(lives.HasInfiniteLives());
  EXPECT_EQ(lives.infiniteLivesMinutes, 0);
  // The order of the two warnings is part of the check: the infinite-lives start is reported
  // before the recovery time.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(log.Lines()[0].find("\"InfiniteLivesStartTime\" holds \"-1\""), std::string::npos);
  EXPECT_NE(log.Lines()[1].find("\"LivesRecoveryTime\" holds \"yesterday\""), std::string::npos);
}

TEST_F(LivesManagerTest, UseLife) {
  SaveLives(0, 5, NOW);
  LivesManager& empty = Open();
  // With no lives left the call is refused and the count stays at zero instead of going negative.
  EXPECT_FALSE(empty.UseLife());
  EXPECT_EQ(empty.lives, 0);

  FreshSave();
  LivesManager& full = Open();
  // Moving the clock tells two moments apart: the saved time must be when the life was used, NOW +
  // 3 minutes, not when the manager opened.
  MoveClockMinutes(3);
  int changes = 0;
  full.OnLivesChanged.AddListener([&] { ++changes; });
  EXPECT_TRUE(full.UseLife());
  EXPECT_EQ(full.lives, 4);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(full.GetRecoveryTimeText(), "30:00");
  EXPECT_EQ(save->GetInt(LivesManager::LIVES_KEY), 4);
  EXPECT_EQ(SavedRecoveryTime(), MinutesFromNow(3));

  // Starting an infinite period fills the stock from 4 to 5. While it runs, UseLife() succeeds
  // without taking a life.
  full.AddInfiniteLives(10);
  EXPECT_EQ(full.lives, 5);
  EXPECT_TRUE(full.UseLife());
  EXPECT_EQ(full.lives, 5);
}

TEST_F(LivesManagerTest, TheFrameCountdownGrantsLives) {
  struct Case {
    int lives;
    int expectedLives;
    const char* expectedText;
  };
  for (const Case& c : {Case{4, 5, "Full"}, Case{3, 4, "30:00"}}) {
    SCOPED_TRACE(c.lives);
    FreshSave();
    // A stamp 29 minutes old leaves one minute. Sixty one-second frames bring the countdown to
    // zero and the 61st grants the life. From 4 that fills the stock; from 3 it starts another 30
    // minutes.
    SaveLives(c.lives, 5, MinutesFromNow(-29));
    LivesManager& lives = Open();
    EXPECT_EQ(lives.GetRecoveryTimeText(), "01:00");
    Frames(60);
    EXPECT_EQ(lives.lives, c.lives);
    Frames(1);
    EXPECT_EQ(lives.lives, c.expectedLives);
    EXPECT_EQ(lives.GetRecoveryTimeText(), c.expectedText);
    EXPECT_EQ(save->GetInt(LivesManager::LIVES_KEY), c.expectedLives);
  }
}

TEST_F(LivesManagerTest, InfiniteLivesFollowTheWallClock) {
  SaveLives(2, 5, NOW);
  LivesManager& lives = Open();
  // Zero and negative minutes are ignored: no period starts and the stock isn't filled.
  lives.AddInfiniteLives(0);
  lives.AddInfiniteLives(-5);
  EXPECT_FALSE(lives.HasInfiniteLives());
  EXPECT_EQ(lives.lives, 2);

  lives.AddInfiniteLives(30);
  MoveClockMinutes(10);
  // Adding to a running period extends it from the original start: 30 + 30 = 60 minutes from NOW,
  // not from the moment of the second call.
  lives.AddInfiniteLives(30);
  EXPECT_EQ(lives.lives, 5);
  EXPECT_EQ(lives.infiniteLivesMinutes, 60);
  EXPECT_EQ(lives.infiniteLivesStartTime, NOW);
  EXPECT_EQ(lives.GetLivesText(), "Inf");
  // Ten minutes have gone by on the wall clock but no frame has run, so the full hour is still
  // shown. The return from the background below recomputes it as 50 minutes.
  EXPECT_EQ(lives.GetRecoveryTimeText(), "01:00:00");

  AwayFor(0);
  EXPECT_NEAR(lives.infiniteLivesSeconds, 50 * 60.0, 1e-6);
  // The clock is now ten minutes before the start, so 60 + 10 = 70 minutes remain. Going 80
  // forward then lands at NOW + 70, past the end.
  AwayFor(-20);
  EXPECT_NEAR(lives.infiniteLivesSeconds, 70 * 60.0, 1e-6);
  AwayFor(80);
  EXPECT_FALSE(lives.HasInfiniteLives());
  EXPECT_EQ(lives.GetLivesText(), "5");

  // A period that ran out by the clock lends nothing to the next one.
  lives.AddInfiniteLives(30);
  // The result is 30 and not 60 + 30, since the expired period must not be extended.
  EXPECT_EQ(lives.infiniteLivesMinutes, 30);
  AwayFor(0);
  EXPECT_NEAR(lives.infiniteLivesSeconds, 30 * 60.0, 1e-6);

  // The period is saved on the way out and read back.
  LivesManager& reopened = Reopen(10);
  EXPECT_NEAR(reopened.infiniteLivesSeconds, 20 * 60.0, 1e-6);
}

TEST_F(LivesManagerTest, AnInfinitePeriodEndingBelowTheCapGrantsALifeNextFrame) {
  LivesManager& lives = Open();
  lives.AddInfiniteLives(1);
  // Raises the cap to 7 but leaves 5 lives, so the stock is below the cap when the infinite minute
  // runs out.
  lives.AddMaxLives(2, LivesManager::Refill::NO);
  EXPECT_EQ(lives.MaxLives(), 7);
  EXPECT_EQ(lives.lives, 5);
  int changes = 0;
  lives.OnLivesChanged.AddListener([&] { ++changes; });
  Frames(60);
  EXPECT_FALSE(lives.HasInfiniteLives());
  EXPECT_EQ(lives.infiniteLivesMinutes, 0);
  EXPECT_EQ(lives.GetLivesText(), "5");
  // The end of the period raises one change event and adds no life yet.
  EXPECT_EQ(changes, 1);
  Frames(1);
  // The recovery countdown has nothing left to wait for, so the first ordinary frame grants a life
  // at once and then starts a full period.
  EXPECT_EQ(lives.lives, 6);
  EXPECT_EQ(lives.GetRecoveryTimeText(), "30:00");
}

TEST_F(LivesManagerTest, AddMaxLivesAtAFullStockStartsACountdown) {
  LivesManager& lives = Open();
  lives.AddMaxLives(1, LivesManager::Refill::NO);
  EXPECT_EQ(lives.MaxLives(), 6);
  EXPECT_EQ(lives.lives, 5);
  // Five of six is no longer full, so a countdown has to begin even though no life was used.
  // Refilling, as below, takes the stock to the new cap of 7 and ends it.
  EXPECT_EQ(lives.GetRecoveryTimeText(), "30:00");
  EXPECT_EQ(save->GetInt(LivesManager::MAX_LIVES_KEY), 6);
  EXPECT_EQ(save->GetInt(LivesManager::LIVES_KEY), 5);

  lives.AddMaxLives(1, LivesManager::Refill::YES);
  EXPECT_EQ(lives.lives, 7);
  EXPECT_EQ(lives.GetRecoveryTimeText(), "Full");
}

TEST_F(LivesManagerTest, ResetLivesDataForgetsTheSave) {
  SaveLives(1, 8, NOW);
  LivesManager& lives = Open();
  lives.ResetLivesData();
  EXPECT_EQ(lives.lives, 5);
  EXPECT_EQ(lives.MaxLives(), 5);
  // The defaults return in memory while the keys stay deleted, so the reset must not write the new
  // values back.
  EXPECT_FALSE(save->HasKey(LivesManager::LIVES_KEY));
  EXPECT_FALSE(save->HasKey(LivesManager::MAX_LIVES_KEY));
}

TEST_F(LivesManagerTest, SimpleHourFormatAndAnEmptyFullText) {
  SaveLives(2, 5, NOW);
  LivesManager& lives = Open([](LivesManager& l) {
    l.SimpleHourFormat = true;
    l.CustomFullLivesText = "";
  });
  lives.AddInfiniteLives(90);
  // 90 minutes are 1.5 hours, which the simple format rounds to the even whole number, 2.
  EXPECT_EQ(lives.GetRecoveryTimeText(), "2 hours");
  AwayFor(90);
  EXPECT_EQ(lives.lives, 5);
  EXPECT_EQ(lives.GetRecoveryTimeText(), "00:00");
}

// A store whose flush always fails, as a full disk would.
class FailingFlushStore : public testsupport::SharedStore {
 public:
  using SharedStore::SharedStore;
  // Only the flush fails. Reads and writes are inherited and still reach the shared save, so the
  // test can see the values that were set.
  engine::Status Flush() override { return engine::Error{"disk full"}; }
};

TEST_F(LivesManagerTest, AFailedFlushIsLoggedAndTheValuesStay) {
  LogCapture log;
  engine::RuntimeOptions options;
  // The runtime is put together by hand because this test needs its own store in place of the one
  // Open() would use.
  options.store = std::make_unique<FailingFlushStore>(*save);
  options.clock = std::make_unique<engine::FakeClock>(NOW);
  runtime = std::make_unique<engine::Runtime>(std::move(options));
  auto* lives = runtime->GetScene().CreateObject("Timer")->AddComponent<LivesManager>();
  // A frame of zero length lets the component start without using up any countdown time.
  runtime->Frame(0.0f);
  EXPECT_TRUE(lives->UseLife());
  EXPECT_EQ(lives->lives, 4);
  EXPECT_EQ(save->GetInt(LivesManager::LIVES_KEY), 4);
  ASSERT_FALSE(log.Lines().empty());
  // The last line is checked, as earlier writes may have logged the same failure before this one.
  EXPECT_EQ(log.Lines().back(),
            std::string(game::RecoveryClock::FLUSH_FAILED_PREFIX) + "disk full");
  Close();
}

TEST(CountdownText, Formats) {
  struct Case {
    double seconds;
    bool simpleHours;
    const char* expected;
  };
  // Seconds are rounded to the millisecond and then cut to whole seconds: 1799.6 stays 29:59, but
  // 1799.9996 becomes 1800.000 and shows 30:00. Negative input shows as zero. Hours appear from
  // 3600 seconds and don't wrap at a day, and the simple wording starts at that same point, so
  // 3599 is still 59:59.
  const Case cases[] = {
      {29 * 60 + 59.6, false, "29:59"},
      {29 * 60 + 59.9996, false, "30:00"},  // taken to the millisecond first
      {0, false, "00:00"},
      {-0.4, false, "00:00"},
      {3599.999, false, "59:59"},
      {3600, false, "01:00:00"},
      {90000, false, "25:00:00"},
      {3600, true, "1 hour"},
      {5400, true, "2 hours"},  // 1.5 goes to the even neighbour
      {9000, true, "2 hours"},  // so does 2.5
      {9000.5, true, "3 hours"},
      {3599, true, "59:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::RecoveryClock::CountdownText(c.seconds, c.simpleHours), c.expected)
        << c.seconds << (c.simpleHours ? " simple" : "");
  }
}

}  // namespace
