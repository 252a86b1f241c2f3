/*
 * Turns a day number into a level and a deal seed, and a run of won days into a reward. PickFor
 * and RewardFor work from their arguments alone, while OnWon advances the saved day and streak.
 * Load must come first, or a day already won looks open again.
 */
#include "game/managers/DailyPuzzle.h"

#include <algorithm>
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"

namespace game {
namespace {

// The bands the content's difficulty curve is laid out in.
struct Band {
  int first, last;
};
constexpr Band BANDS[] = {{1, 10}, {11, 30}, {31, 60}, {61, 100}, {101, 150}, {151, 200}};

// A well-mixed 64-bit value from the day, so neighbouring days land far apart.
uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace

int64_t DailyPuzzle::DayOf(int64_t localTicks) {
  return std::max<int64_t>(0, localTicks) / engine::Ticks::PER_DAY;
}

DailyPuzzle::Pick DailyPuzzle::PickFor(int64_t day, int playerLevel,
                                       const std::vector<int>& levelIds) {
  const Band* band = &BANDS[0];
  // The last band starting at or below the level wins, so BANDS must stay in ascending order:
  // level 45 gives 31 to 60.
  for (const Band& b : BANDS) {
    if (playerLevel >= b.first) band = &b;
  }
  std::vector<int> choices;
  for (int id : levelIds) {
    if (id >= band->first && id <= band->last) choices.push_back(id);
  }
  if (choices.empty()) choices = levelIds;
  Pick pick;
  if (choices.empty()) return pick;
  // Sorted so that the order of levelIds cannot change the day's pick.
  std::sort(choices.begin(), choices.end());
  const uint64_t mixed = Mix(static_cast<uint64_t>(day));
  pick.levelId = choices[static_cast<size_t>(mixed % choices.size())];
  // Setting the low bit keeps the seed from being 0, which GameManager uses outside the daily
  // puzzle.
  pick.seed = static_cast<uint32_t>(Mix(mixed) >> 32) | 1U;
  return pick;
}

DailyPuzzle::Reward DailyPuzzle::RewardFor(int streak) {
  Reward reward;
  reward.streak = std::max(1, streak);
  // A streak of 3 pays 75 coins; 7 and 10 both pay 175.
  reward.coins = BASE_COINS * std::min(reward.streak, STREAK_CAP);
  // A full week in a row, and every day after it, also gives a hint.
  reward.hints = reward.streak >= STREAK_CAP ? 1 : 0;
  return reward;
}

void DailyPuzzle::Load(const engine::KeyValueStore& store) {
  lastWonDay = -1;
  streak = 0;
  if (auto day = engine::Ticks::FromText(store.GetString(LAST_WON_DAY_KEY))) {
    lastWonDay = *day;
    streak = std::max(0, store.GetInt(STREAK_KEY, 0));
  }
}

bool DailyPuzzle::IsAvailable(int64_t day) const { return day > lastWonDay; }

int DailyPuzzle::StreakShown(int64_t day) const {
  // After a win on day 100, day 101 still shows the streak and day 102 shows 0.
  if (lastWonDay < 0 || day > lastWonDay + 1) return 0;
  return streak;
}

DailyPuzzle::Reward DailyPuzzle::OnWon(int64_t day, engine::KeyValueStore& store) {
  if (!IsAvailable(day)) return {};
  // Compares with the previous win, so it must run before lastWonDay changes.
  streak = (lastWonDay >= 0 && day == lastWonDay + 1) ? streak + 1 : 1;
  lastWonDay = day;
  engine::StoreTransaction transaction(store);
  store.SetString(LAST_WON_DAY_KEY, std::to_string(lastWonDay));
  store.SetInt(STREAK_KEY, streak);
  return RewardFor(streak);
}

}  // namespace game
