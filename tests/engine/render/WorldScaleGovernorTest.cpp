#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/render/WorldScaleGovernor.h"

namespace {

using engine::WorldScaleGovernor;
constexpr int WINDOW = WorldScaleGovernor::WINDOW;
constexpr double BUDGET = 1000.0 / 60.0;
constexpr auto& STEPS = WorldScaleGovernor::STEPS;

// Runs `windows` windows of frames whose interval the model gives for the scale they are drawn
// at; answers the scale after them.
float Drive(WorldScaleGovernor& governor, const std::function<double(float)>& model, int windows) {
  for (int i = 0; i < windows * WINDOW; ++i) governor.Frame(model(governor.Scale()));
  return governor.Scale();
}

// Frames that cost a fixed part and a part that grows with the world's pixels.
std::function<double(float)> Costs(double fixed, double perPixels) {
  return [=](float scale) { return fixed + perPixels * scale * scale; };
}

TEST(WorldScaleGovernorTest, LongFramesLowerTheScaleAStepAWindowToTheFirstThatKeepsUp) {
  WorldScaleGovernor governor;
  EXPECT_EQ(Drive(governor, Costs(BUDGET, 0.0), 50), 1.0f) << "frames in the budget";
  EXPECT_EQ(Drive(governor, Costs(BUDGET * 1.15, 0.0), 50), 1.0f) << "a display's jitter";
  // 8 + 40 s² ms: long down to 0.5, where 18 ms is less than a quarter over the budget.
  const auto costs = Costs(8.0, 40.0);
  for (size_t step = 1; step < STEPS.size(); ++step) {
    EXPECT_EQ(Drive(governor, costs, 1), STEPS[step]) << step;
  }
  EXPECT_EQ(Drive(governor, costs, 20), STEPS.back()) << "kept there while it keeps up";
  // Frames a little over the budget at the middle step, but not a quarter over, stay there.
  WorldScaleGovernor middle;
  EXPECT_EQ(Drive(middle, Costs(8.0, 24.0), 20), STEPS[1]);
}

TEST(WorldScaleGovernorTest, AStepThatDoesNotPayIsTakenBackAndNotTriedForAWhile) {
  for (const auto& [name, model] :
       {std::pair<const char*, std::function<double(float)>>{"no saving", Costs(33.0, 0.0)},
        {"the stretch costs more than it saves",
         [](float scale) { return 25.0 + 20.0 * (1.0 - scale); }}}) {
    SCOPED_TRACE(name);
    WorldScaleGovernor governor;
    EXPECT_EQ(Drive(governor, model, 1), STEPS[1]) << "tried";
    EXPECT_EQ(Drive(governor, model, 1), 1.0f) << "taken back";
    EXPECT_EQ(Drive(governor, model, WorldScaleGovernor::HOLD_WINDOWS - 1), 1.0f) << "held";
    EXPECT_EQ(Drive(governor, model, 1), STEPS[1]) << "tried again after the hold";
  }
}

TEST(WorldScaleGovernorTest, StallsAndNonsenseIntervalsAreNotCounted) {
  WorldScaleGovernor governor;
  for (double ms :
       {WorldScaleGovernor::STALL_MS + 1.0, 5000.0, 0.0, -16.0,
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(Drive(
                  governor, [ms](float) { return ms; }, 5),
              1.0f)
        << ms;
  }
  // Nor do they split a window: a long window still counts with stalls among its frames.
  for (int i = 0; i < WINDOW - 1; ++i) governor.Frame(33.0);
  governor.Frame(400.0);
  EXPECT_EQ(governor.Frame(33.0), STEPS[1]);
}

TEST(WorldScaleGovernorTest, ShortFramesRaiseTheScaleAgainAndAFailedRaiseWaitsLonger) {
  WorldScaleGovernor governor;
  // Costs that keep up at the second step only: a raise makes them long again.
  const auto edge = Costs(5.0, 16.0);
  ASSERT_EQ(Drive(governor, edge, 1), STEPS[1]);
  auto windowsToRaise = [&] {
    int windows = 0;
    while (governor.Scale() == STEPS[1] && windows < 200) {
      Drive(governor, edge, 1);
      ++windows;
    }
    return windows;
  };
  const int first = windowsToRaise();
  ASSERT_EQ(governor.Scale(), 1.0f);
  EXPECT_GT(first, 1) << "not at once";
  EXPECT_EQ(Drive(governor, edge, 1), STEPS[1]) << "long again at the full scale";
  EXPECT_EQ(windowsToRaise(), 2 * first);
  EXPECT_EQ(Drive(governor, Costs(BUDGET * 0.5, 0.0), 100), 1.0f) << "back to the full scale";
}

}  // namespace
