/*
 * Plays the daily puzzle through the running game: a test prepares a save and a clock day, starts
 * the home screen, taps the daily button, wins or gives up, then checks coins, streak, lives and
 * the button's status. The clock is a fixed base plus whole days, and the save outlives a restart,
 * so a test can walk from one day to the next on one save. A store that groups writes by
 * transaction replaces the plain one where values must be shown to be saved together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/managers/DailyPuzzle.h"
#include "game/managers/LivesManager.h"
#include "game/scene/UiPaths.h"
#include "game/views/FailView.h"
#include "game/views/HomeLayer.h"
#include "game/views/WinView.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/UiGeometry.h"

namespace {

using game::DailyPuzzle;
using game::GameManager;
using game::UiPaths::HOME_DAILY;
using game::UiPaths::HOME_DAILY_STATUS;

// Keeps, for every outermost Begin/Commit, the keys written inside it.
class CommitLog : public engine::KeyValueStore {
 public:
  bool HasKey(std::string_view k) const override { return inner_->HasKey(k); }
  int GetInt(std::string_view k, int f) const override { return inner_->GetInt(k, f); }
  std::string GetString(std::string_view k, std::string_view f) const override {
    return inner_->GetString(k, f);
  }
  std::vector<std::string> Keys() const override { return inner_->Keys(); }
  void SetInt(std::string_view k, int v) override {
    Note(k);
    inner_->SetInt(k, v);
  }
  void SetString(std::string_view k, std::string_view v) override {
    Note(k);
    inner_->SetString(k, v);
  }
  void DeleteKey(std::string_view k) override {
    Note(k);
    inner_->DeleteKey(k);
  }
  // Only the step from depth 0 to 1 opens a new set, so a nested Begin adds its writes to the
  // outer one: Begin, write, Begin, write, Commit, Commit gives one set with both keys.
  void Begin() override {
    if (depth_++ == 0) sets.emplace_back();
    inner_->Begin();
  }
  // The set stays in the log after the outermost Commit; being back at depth 0 only makes the next
  // write or Begin open another.
  engine::Status Commit() override {
    --depth_;
    return inner_->Commit();
  }
  engine::Status Flush() override { return inner_->Flush(); }

  // The set that wrote `key` last, or null.
  const std::set<std::string>* SetWriting(const std::string& key) const {
    // Newest first, so a key written by several transactions gives its latest one. The returned
    // pointer leads into `sets` and holds only until another set is added.
    for (auto it = sets.rbegin(); it != sets.rend(); ++it) {
      if (it->count(key)) return &*it;
    }
    return nullptr;
  }
  std::vector<std::set<std::string>> sets;

 private:
  void Note(std::string_view k) {
    // A write outside any transaction is a set of its own.
    if (depth_ == 0) sets.emplace_back();
    sets.back().emplace(k);
  }
  std::unique_ptr<engine::KeyValueStore> inner_ = engine::MakeMemoryStore();
  int depth_ = 0;
};

class DailyPlayTest : public rewardtest::RewardsFixture {
 protected:
  // Level and clock are put in place before the game starts; SetDay is the way to move the clock
  // of a running one.
  void StartAt(int level, int64_t day = 0, int coins = 100) {
    save->SetInt(GameManager::LEVEL_KEY, level);
    clockTicks = testsupport::DEFAULT_CLOCK + day * engine::Ticks::PER_DAY;
    StartHome({coins});
  }
  // A new player on another device: a fresh save, another run of the game's own draws.
  void StartOtherSave(int level, int64_t day, uint64_t seed) {
    Stop();
    save = engine::MakeMemoryStore();
    save->SetInt(GameManager::FIRST_RUN_KEY, 1);
    save->SetInt(GameManager::LEVEL_KEY, level);
    clockTicks = testsupport::DEFAULT_CLOCK + day * engine::Ticks::PER_DAY;
    Start(std::nullopt, seed);
    Seconds(0.2);
  }
  // Counts from the same base as StartAt, so day 1 here is the day after StartAt's default day 0.
  void SetDay(int64_t day) {
    runtime->GetFakeClock()->Set(testsupport::DEFAULT_CLOCK + day * engine::Ticks::PER_DAY);
  }
  // The level in play and every dealt row, front to back, shelf by shelf.
  std::vector<int> DealtBoard() {
    // The level's ID leads the list, so two lists are equal only if level, tiles and their order
    // all match. Where one row or shelf ends and the next begins is not recorded.
    std::vector<int> rows{app->Board().currentLv.ID};
    for (const auto& cell : app->Board().deal.cellListData) {
      for (const auto& row : cell.shelfTileList) {
        rows.insert(rows.end(), row.tileList.begin(), row.tileList.end());
      }
    }
    return rows;
  }
  // Needs the home screen up and the daily button tappable. A refused tap prints its message and
  // the whole app state, and one Advance step after the tap the board must be in play.
  std::vector<int> PlayDailyBoard() {
    const engine::Status tapped = harness->Tap(HOME_DAILY);
    EXPECT_TRUE(tapped) << tapped.message() << "\n" << app->DumpState().dump();
    harness->Advance(1);
    EXPECT_TRUE(Manager().playingDaily);
    EXPECT_EQ(State(), game::GAME_STATE::IN_GAME);
    return DealtBoard();
  }
  // Clears the board the way play does, then lets the firework run out.
  void WinInPlay() {
    // A rank pop-up may come up between triples; the last triple still wins.
    for (int i = 0; i < Hud().collectWaresMax / 3; ++i) Hud().OnTripleCleared();
    // An ASSERT in a helper leaves only the helper, so the calling test goes on after a failure
    // here.
    ASSERT_EQ(State(), game::GAME_STATE::LEVEL_CLEAR);
    // Both delays have to pass, with half a second to spare, before the callers look for the home
    // screen.
    Seconds(GameManager::FIREWORK_DELAY + GameManager::WIN_VIEW_DELAY + 0.5);
  }
  std::string DailyStatus() {
    auto* text = harness->Find(HOME_DAILY_STATUS)->GetComponent<engine::Text>();
    return text ? text->text : "";
  }
  bool DailyTappable() {
    return harness->Find(HOME_DAILY)->GetComponent<engine::Button>()->interactable;
  }
  int Lives() { return Manager().livesManager->lives; }
};

TEST_F(DailyPlayTest, EverySaveGetsTheDaysBoardAndTheNextDayAnother) {
  StartOtherSave(42, 0, 7);
  const std::vector<int> first = PlayDailyBoard();
  EXPECT_EQ(Manager().currentLevel, 42) << "the player's own level is left alone";

  // Another player in the same band, with the game's own draws elsewhere.
  StartOtherSave(55, 0, 991);
  // Levels 42 and 55 share a band, and seed 991 in place of 7 shows that the board does not depend
  // on the game's own draws.
  EXPECT_EQ(PlayDailyBoard(), first);

  StartOtherSave(42, 1, 7);
  EXPECT_NE(PlayDailyBoard(), first);

  // The daily seed does not leak into the normal level's deal.
  StartOtherSave(42, 0, 7);
  Manager().PlayLevel();
  EXPECT_FALSE(Manager().playingDaily);
  EXPECT_EQ(app->Board().currentLv.ID, 42);
}

TEST_F(DailyPlayTest, AWinPaysWithItsStreakInOneSaveGoesHomeAndShowsDoneToday) {
  auto log = std::make_unique<CommitLog>();
  // Taken before the move: `save` owns the log from the next line on, and this reference holds for
  // as long as `save` keeps it.
  CommitLog& commits = *log;
  save = std::move(log);
  StartAt(42);
  EXPECT_EQ(DailyStatus(), "Day 1");
  const engine::UiRect daily = testsupport::WorldRect(*harness->Find(HOME_DAILY));
  for (const char* neighbour : {game::UiPaths::HOME_PLAY, "UI/HomeView/TabBar"}) {
    EXPECT_GT(testsupport::Gap(daily, testsupport::WorldRect(*harness->Find(neighbour))), 0.0f)
        << "the daily button is clear of " << neighbour;
  }
  const int lives = Lives();

  PlayDailyBoard();
  WinInPlay();
  EXPECT_EQ(State(), game::GAME_STATE::IN_HOME);
  EXPECT_FALSE(Ui().winView->isShow);
  EXPECT_EQ(Saved().coins, 100 + DailyPuzzle::RewardFor(1).coins);
  EXPECT_EQ(save->GetInt(DailyPuzzle::STREAK_KEY), 1);
  EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 42) << "a daily win is no level won";
  EXPECT_EQ(Manager().currentLevel, 42);
  EXPECT_EQ(Lives(), lives);
  const auto* paid = commits.SetWriting(GameManager::COIN_KEY);
  ASSERT_NE(paid, nullptr);
  EXPECT_TRUE(paid->count(DailyPuzzle::STREAK_KEY) && paid->count(DailyPuzzle::LAST_WON_DAY_KEY))
      << "the coins and the streak reach the save together";

  EXPECT_EQ(DailyStatus(), game::HomeLayer::DAILY_DONE);
  EXPECT_FALSE(DailyTappable());
  EXPECT_FALSE(Manager().PlayDaily());

  // Tomorrow continues the streak, and pays it.
  SetDay(1);
  Restart();
  Seconds(0.2);
  EXPECT_EQ(DailyStatus(), "Day 2");
  EXPECT_TRUE(DailyTappable());
  PlayDailyBoard();
  WinInPlay();
  // 100 coins to start, 25 for the first day and 50 for the second make 175.
  EXPECT_EQ(Saved().coins, 100 + DailyPuzzle::RewardFor(1).coins + DailyPuzzle::RewardFor(2).coins);
}

// Midnight passes while the home screen is up: the button offers the new day's puzzle at once,
// with the streak it would continue, or start again after a missed day.
TEST_F(DailyPlayTest, TheDailyButtonTurnsToTheNewDayAtMidnightWithoutLeavingHome) {
  // Day 0 is won first in both cases. Day 1 follows it, so the next win would make the streak 2;
  // day 2 leaves a day out, so it starts again at 1.
  const struct {
    int64_t day;
    const char* status;
  } cases[] = {{1, "Day 2"}, {2, "Day 1"}};
  for (const auto& next : cases) {
    SCOPED_TRACE(next.day);
    Stop();
    save = engine::MakeMemoryStore();
    StartAt(42);
    PlayDailyBoard();
    WinInPlay();
    ASSERT_EQ(DailyStatus(), game::HomeLayer::DAILY_DONE);
    // A second before midnight nothing changes yet.
    const int64_t midnight =
        (DailyPuzzle::DayOf(testsupport::DEFAULT_CLOCK) + 1) * engine::Ticks::PER_DAY;
    runtime->GetFakeClock()->Set(midnight - engine::Ticks::PER_SECOND);
    harness->Advance(1);
    EXPECT_EQ(DailyStatus(), game::HomeLayer::DAILY_DONE);
    SetDay(next.day);
    harness->Advance(1);
    EXPECT_EQ(DailyStatus(), next.status);
    EXPECT_TRUE(DailyTappable());
  }
}

TEST_F(DailyPlayTest, AClockSetBackNeverPaysADayTwice) {
  StartAt(42, 1);
  PlayDailyBoard();
  WinInPlay();
  const int paid = Saved().coins;

  // The win was on day 1. Day 0 lies before it and day 1 is the day itself, and both must read as
  // done.
  for (int64_t day : {0, 1}) {
    SetDay(day);
    Restart();
    EXPECT_EQ(DailyStatus(), game::HomeLayer::DAILY_DONE) << "day " << day;
    EXPECT_FALSE(DailyTappable()) << "day " << day;
    EXPECT_FALSE(Manager().PlayDaily()) << "day " << day;
  }
  EXPECT_EQ(Saved().coins, paid);
}

TEST_F(DailyPlayTest, GivingUpCostsNoLifeAndNoLifeIsNeeded) {
  StartAt(42);
  const int lives = Lives();
  ASSERT_GT(lives, 0);

  PlayDailyBoard();
  Manager().ShowFail();
  Seconds(0.5);
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_GIVE_UP));
  Seconds(0.5);
  EXPECT_EQ(State(), game::GAME_STATE::IN_HOME);
  EXPECT_FALSE(Manager().playingDaily);
  EXPECT_EQ(Lives(), lives);
  EXPECT_EQ(Saved().coins, 100);
  EXPECT_EQ(DailyStatus(), "Day 1") << "a loss leaves the day to play";
  EXPECT_TRUE(DailyTappable());

  while (Lives() > 0) Manager().livesManager->UseLife();
  // With the lives used up, the checks inside PlayDailyBoard show that the daily still starts.
  PlayDailyBoard();
}

}  // namespace
