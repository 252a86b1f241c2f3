#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

// The puzzle of the day: a level record chosen from the day's date, played once a day for a
// reward that grows with a streak of days in a row. Decided from the local calendar day alone,
// so every player in one band gets the same board on the same day, offline.
class DailyPuzzle {
 public:
  static constexpr const char* LAST_WON_DAY_KEY = "Daily.LastWonDay";
  static constexpr const char* STREAK_KEY = "Daily.Streak";
  static constexpr int BASE_COINS = 25;
  // The reward stops growing after a week in a row.
  static constexpr int STREAK_CAP = 7;

  struct Pick {
    int levelId = 0;
    uint32_t seed = 0;  // the deal's own seed, never the player's
  };
  struct Reward {
    int coins = 0;
    int hints = 0;
    int streak = 0;
  };

  // Local calendar day of wall-clock ticks (days since 0001-01-01).
  static int64_t DayOf(int64_t localTicks);

  // The day's record: one of the authored levels in the band of levels the player is in (the
  // first band when the player is before it, the last when past it). Empty levelIds give 0.
  static Pick PickFor(int64_t day, int playerLevel, const std::vector<int>& levelIds);

  // What winning the streak's nth day pays.
  static Reward RewardFor(int streak);

  void Load(const engine::KeyValueStore& store);

  // True while today's puzzle has not been won. A clock set back to before the last win
  // counts as played: the same day never pays twice.
  bool IsAvailable(int64_t day) const;
  // The streak as the player sees it today: kept until a day is missed.
  int StreakShown(int64_t day) const;
  // Today's win: the streak moves on and is saved, and the reward to pay comes back (nothing
  // when today was already won). The caller pays it inside its own transaction around this
  // call, so that the streak and the coins are saved together or not at all.
  Reward OnWon(int64_t day, engine::KeyValueStore& store);

  int64_t lastWonDay = -1;
  int streak = 0;
};

}  // namespace game
