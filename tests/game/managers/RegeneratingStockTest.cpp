#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"
#include "game/managers/RegeneratingStock.h"
#include "tests/game/managers/TimerFixture.h"

namespace {

using game::RegeneratingStock;
using timertest::MinutesFromNow;
using timertest::NOW;

constexpr const char* CAP_KEY = "StockCap";
constexpr const char* COUNT_KEY = "StockCount";
constexpr const char* TIME_KEY = "StockTime";
constexpr int CAP = 3;

// A component that only owns a stock, so the test drives every step itself.
class StockOwner : public engine::Component {
 public:
  RegeneratingStock stock{*this, {CAP_KEY, COUNT_KEY, TIME_KEY}, "the test stock", CAP};
};

class RegeneratingStockTest : public timertest::TimerFixture<StockOwner> {
 public:
  // The wall clock moving while the app runs, for the steps of the table.
  void Wait(double minutes) { MoveClockMinutes(minutes); }

 protected:
  // A stock loaded from the given save and caught up with the clock, as at a start.
  RegeneratingStock& Start(int count, double minutesAgo) {
    FreshSave();
    save->SetInt(CAP_KEY, CAP);
    save->SetInt(COUNT_KEY, count);
    save->SetString(TIME_KEY, engine::Ticks::ToText(MinutesFromNow(-minutesAgo)));
    RegeneratingStock& stock = Open().stock;
    stock.Load(CAP);
    stock.CatchUp();
    return stock;
  }
  int64_t SavedTime() { return *engine::Ticks::FromText(save->GetString(TIME_KEY)); }
};

TEST_F(RegeneratingStockTest, EachStepOnTheCountTheCountdownAndTheSave) {
  using Act = std::function<void(RegeneratingStockTest&, RegeneratingStock&)>;
  const auto ticks = [](int count, float seconds) {
    return [=](RegeneratingStockTest&, RegeneratingStock& s) {
      s.StartTicking();
      for (int i = 0; i < count; ++i) s.Tick(seconds);
    };
  };
  struct Case {
    const char* name;
    int savedCount;
    double savedMinutesAgo;
    Act act;
    int count;
    double minutesToNext;
    double savedMinutesFromNow;
  };
  const Case cases[] = {
      {"catch-up over two periods keeps the waited remainder", 0, 75, nullptr, 2, 15, -15},
      {"catch-up past the cap fills and counts from now", 1, 600, nullptr, 3, 0, 0},
      {"catch-up with a clock set back waits the longer", 1, -10, nullptr, 1, 40, 10},
      // Ten-minute frames: a unit comes on the frame after the countdown reaches zero.
      {"ticks across several periods", 0, 0, ticks(10, 600), 2, 10, 0},
      {"ticks stop at the cap", 0, 0, ticks(20, 600), 3, 0, 0},
      {"back from the background catches up with the remainder", 1, 0,
       [](RegeneratingStockTest& t, RegeneratingStock& s) {
         EXPECT_FALSE(s.OnApplicationPause(false)) << "never paused: nothing to catch up";
         s.StartTicking();
         EXPECT_FALSE(s.OnApplicationPause(true));
         EXPECT_FALSE(s.isTicking);
         t.Wait(35);
         ASSERT_TRUE(s.OnApplicationPause(false));
         EXPECT_FALSE(s.OnApplicationPause(false)) << "only once per pause";
         s.CatchUp();
       },
       2, 25, 30},
      {"use at zero takes nothing", 0, 0,
       [](RegeneratingStockTest&, RegeneratingStock& s) {
         int changes = 0;
         s.onCountChanged.AddListener([&] { ++changes; });
         EXPECT_FALSE(s.Use());
         EXPECT_EQ(changes, 0);
       },
       0, 30, 0},
      {"use at the cap starts the period at the clock", 3, 600,
       [](RegeneratingStockTest& t, RegeneratingStock& s) {
         t.Wait(3);
         EXPECT_TRUE(s.Use());
       },
       2, 30, 3},
      {"use below the cap keeps the running period", 2, 10,
       [](RegeneratingStockTest&, RegeneratingStock& s) { EXPECT_TRUE(s.Use()); }, 1, 20, -10},
      {"add at the cap changes nothing", 3, 0,
       [](RegeneratingStockTest&, RegeneratingStock& s) { s.Add(); }, 3, 0, 0},
      {"add below the cap restarts the period but not the countdown", 1, 20,
       [](RegeneratingStockTest& t, RegeneratingStock& s) {
         t.Wait(5);
         s.Add();
       },
       2, 10, 5},
      {"fill from empty", 0, 10, [](RegeneratingStockTest&, RegeneratingStock& s) { s.Fill(); }, 3,
       0, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegeneratingStock& stock = Start(c.savedCount, c.savedMinutesAgo);
    if (c.act) c.act(*this, stock);
    EXPECT_EQ(stock.count, c.count);
    EXPECT_NEAR(stock.secondsToNext, c.minutesToNext * 60.0, 1e-6);
    EXPECT_EQ(stock.RecoveryTimeText() == "Full", c.count == CAP);
    EXPECT_EQ(SavedTime(), MinutesFromNow(c.savedMinutesFromNow));
    // Filling leaves the save to the next save point.
    EXPECT_EQ(save->GetInt(COUNT_KEY), c.name == std::string("fill from empty") ? 0 : c.count);
  }
}

TEST_F(RegeneratingStockTest, LoadAndSave) {
  RegeneratingStock& first = Open().stock;
  first.Load(CAP);
  EXPECT_EQ(first.count, CAP) << "no save is a full stock";
  EXPECT_EQ(first.recoveryTime, NOW);

  // A count saved above the cap is cut to it and reads as full.
  save->SetInt(COUNT_KEY, 7);
  save->SetString(TIME_KEY, engine::Ticks::ToText(NOW));
  RegeneratingStock& over = Open().stock;
  over.Load(CAP);
  EXPECT_EQ(over.count, CAP);
  EXPECT_TRUE(over.IsFull());

  // The owner's own values go into the same save as the stock's, and a new cap is saved with it.
  over.saveAlso = [](engine::KeyValueStore& store) { store.SetInt("OwnerValue", 42); };
  over.SetCap(5);
  EXPECT_TRUE(over.Use());
  EXPECT_EQ(save->GetInt("OwnerValue"), 42);
  EXPECT_EQ(save->GetInt(CAP_KEY), 5);
  EXPECT_EQ(save->GetInt(COUNT_KEY), 2);
  EXPECT_EQ(over.RecoveryTimeText(), "00:00") << "below the new cap, no countdown started yet";
}

}  // namespace
