/*
 * Tests the daily puzzle's rules directly, without a running game: which level and seed a day and
 * a player's level give, how wins on successive days change streak and reward, and what a damaged
 * save loads as. Days are whole numbers made from civil dates, and the tests that need a save use
 * a fresh in-memory store.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"
#include "game/managers/DailyPuzzle.h"

namespace game {
namespace {

std::vector<int> AllLevels() {
  std::vector<int> ids;
  for (int id = 1; id <= 200; ++id) ids.push_back(id);
  return ids;
}

int64_t Day(int year, int month, int day, int hour = 12) {
  return DailyPuzzle::DayOf(engine::Ticks::FromCivil({year, month, day, hour, 0, 0, 0}));
}

TEST(DailyPuzzleTest, OneBoardPerCalendarDayAndBandAnotherTheNextDay) {
  const std::vector<int> levels = AllLevels();
  // Early morning and late evening of one local day are the same day.
  EXPECT_EQ(Day(2027, 3, 14, 0), Day(2027, 3, 14, 23));
  const DailyPuzzle::Pick morning = DailyPuzzle::PickFor(Day(2027, 3, 14, 0), 42, levels);
  const DailyPuzzle::Pick evening = DailyPuzzle::PickFor(Day(2027, 3, 14, 23), 55, levels);
  EXPECT_EQ(morning.levelId, evening.levelId) << "two players of one band, one day";
  EXPECT_EQ(morning.seed, evening.seed);
  EXPECT_GE(morning.levelId, 31);
  EXPECT_LE(morning.levelId, 60);

  std::set<int> seen;
  const int64_t first = Day(2027, 1, 1);
  for (int64_t day = first; day < first + 365; ++day) {
    const auto today = DailyPuzzle::PickFor(day, 42, levels);
    const auto tomorrow = DailyPuzzle::PickFor(day + 1, 42, levels);
    // Only the seeds must differ; neighbouring days may draw the same level from the 30 of the
    // band.
    EXPECT_NE(today.seed, tomorrow.seed) << "day " << day;
    seen.insert(today.levelId);
  }
  EXPECT_EQ(seen.size(), 30U) << "a year of days reaches every level of the band";

  // Before the first band, past the last, and a table without the band's levels.
  EXPECT_LE(DailyPuzzle::PickFor(first, 0, levels).levelId, 10);
  EXPECT_GE(DailyPuzzle::PickFor(first, 999, levels).levelId, 151);
  // The table holds nothing from the band of level 180, so the pick falls back to what there is: 3
  // and 7 both leave 3 when divided by 4, while the 0 given for an empty table does not.
  EXPECT_EQ(DailyPuzzle::PickFor(first, 180, {3, 7}).levelId % 4, 3);
  EXPECT_EQ(DailyPuzzle::PickFor(first, 5, {}).levelId, 0);
}

TEST(DailyPuzzleTest, AStreakGrowsDayByDayResetsAfterAMissedDayAndNeverPaysADayTwice) {
  auto store = engine::MakeMemoryStore();
  DailyPuzzle daily;
  daily.Load(*store);
  const int64_t d = Day(2027, 6, 1);

  struct Step {
    int64_t day;
    int coins;  // paid by the win on that day (0: nothing)
    int streakAfter;
  };
  // Once d + 2 is won, d + 1 is earlier and pays 0 with the streak still 3; d + 3 is then missed,
  // so the win on d + 4 sets the streak to 1.
  const Step steps[] = {
      {d, 25, 1},     {d, 0, 1},                      // the same day again pays nothing
      {d + 1, 50, 2}, {d + 2, 75, 3}, {d + 1, 0, 3},  // clock set back to a day already won
      {d + 4, 25, 1},                                 // a missed day starts again
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.day - d);
    // Asked before OnWon, because the win itself makes the day unavailable.
    EXPECT_EQ(daily.IsAvailable(step.day), step.coins > 0);
    const DailyPuzzle::Reward reward = daily.OnWon(step.day, *store);
    EXPECT_EQ(reward.coins, step.coins);
    EXPECT_EQ(daily.streak, step.streakAfter);
  }
  EXPECT_EQ(daily.StreakShown(d + 4), 1);
  EXPECT_EQ(daily.StreakShown(d + 5), 1) << "kept through the next day, to be continued";
  EXPECT_EQ(daily.StreakShown(d + 6), 0) << "shown lost once a day is missed";

  // The save holds it: a restart cannot win the same day again.
  DailyPuzzle restarted;
  restarted.Load(*store);
  EXPECT_EQ(restarted.streak, 1);
  EXPECT_FALSE(restarted.IsAvailable(d + 4));
  EXPECT_TRUE(restarted.IsAvailable(d + 5));
}

TEST(DailyPuzzleTest, TheRewardGrowsForAWeekAndABrokenSaveStartsAfresh) {
  // The reward is 25 coins for each day of the streak up to 7 x 25 = 175, and day 30 pays the same
  // 175.
  EXPECT_EQ(DailyPuzzle::RewardFor(1).coins, 25);
  EXPECT_EQ(DailyPuzzle::RewardFor(6).hints, 0);
  EXPECT_EQ(DailyPuzzle::RewardFor(7).coins, 175);
  EXPECT_EQ(DailyPuzzle::RewardFor(7).hints, 1);
  EXPECT_EQ(DailyPuzzle::RewardFor(30).coins, 175);

  auto store = engine::MakeMemoryStore();
  // An unreadable day also voids the streak of 9 stored beside it, and the last won day of -1
  // leaves the date below open to win.
  store->SetString(DailyPuzzle::LAST_WON_DAY_KEY, "yesterday");
  store->SetInt(DailyPuzzle::STREAK_KEY, 9);
  DailyPuzzle daily;
  daily.Load(*store);
  EXPECT_EQ(daily.lastWonDay, -1);
  EXPECT_EQ(daily.streak, 0);
  EXPECT_TRUE(daily.IsAvailable(Day(2027, 1, 1)));
}

}  // namespace
}  // namespace game
