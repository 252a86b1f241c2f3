#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/WorldScaleGovernor.h"

namespace {

using engine::WorldScaleGovernor;
constexpr int WINDOW = WorldScaleGovernor::WINDOW;
constexpr double BUDGET = 1000.0 / 60.0;

// Feeds `windows` windows of frames of `ms` each; answers the scale after them.
float Feed(WorldScaleGovernor& governor, double ms, int windows) {
  float scale = governor.Scale();
  for (int i = 0; i < windows * WINDOW; ++i) scale = governor.Frame(ms);
  return scale;
}

TEST(WorldScaleGovernorTest, LongFramesLowerTheScaleAStepAWindowDownToTheLast) {
  WorldScaleGovernor governor;
  EXPECT_EQ(Feed(governor, BUDGET, 50), 1.0f) << "frames in the budget keep the full scale";
  EXPECT_EQ(Feed(governor, BUDGET * 1.15, 50), 1.0f) << "a display's jitter is not a long frame";
  for (size_t step = 1; step < WorldScaleGovernor::STEPS.size(); ++step) {
    EXPECT_EQ(Feed(governor, 33.0, 1), WorldScaleGovernor::STEPS[step]) << step;
  }
  EXPECT_EQ(Feed(governor, 33.0, 10), WorldScaleGovernor::STEPS.back());
}

TEST(WorldScaleGovernorTest, StallsAndNonsenseIntervalsAreNotCounted) {
  WorldScaleGovernor governor;
  for (double ms :
       {WorldScaleGovernor::STALL_MS + 1.0, 5000.0, 0.0, -16.0,
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(Feed(governor, ms, 5), 1.0f) << ms;
  }
  // Nor do they split a window: a long window still counts with stalls among its frames.
  for (int i = 0; i < WINDOW - 1; ++i) governor.Frame(33.0);
  governor.Frame(400.0);
  EXPECT_EQ(governor.Frame(33.0), WorldScaleGovernor::STEPS[1]);
}

TEST(WorldScaleGovernorTest, ShortFramesRaiseTheScaleAgainAndAFailedRaiseWaitsLonger) {
  WorldScaleGovernor governor;
  Feed(governor, 33.0, 2);
  ASSERT_EQ(governor.Scale(), WorldScaleGovernor::STEPS[2]);
  // Kept to the budget: one step back up after a wait, not at once.
  EXPECT_EQ(Feed(governor, BUDGET, 1), WorldScaleGovernor::STEPS[2]);
  int windows = 1;
  while (governor.Scale() == WorldScaleGovernor::STEPS[2] && windows < 100) {
    Feed(governor, BUDGET, 1);
    ++windows;
  }
  EXPECT_EQ(governor.Scale(), WorldScaleGovernor::STEPS[1]);
  const int firstWait = windows;
  // The raise made the frames long again: down, and the next try waits twice as long.
  EXPECT_EQ(Feed(governor, 33.0, 1), WorldScaleGovernor::STEPS[2]);
  windows = 0;
  while (governor.Scale() == WorldScaleGovernor::STEPS[2] && windows < 100) {
    Feed(governor, BUDGET, 1);
    ++windows;
  }
  EXPECT_EQ(windows, 2 * firstWait);
  EXPECT_EQ(Feed(governor, BUDGET, 100), 1.0f) << "short frames come back to the full scale";
}

}  // namespace
