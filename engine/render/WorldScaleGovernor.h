#pragma once

#include <array>

namespace engine {

// Chooses the resolution the world is drawn at from the intervals between the frames a front
// end shows: a step down when they run long, a step back up once they have kept to the budget
// for a while. A step up that makes frames run long again at once doubles the wait before the
// next try, so a machine on the edge settles instead of swinging between two steps.
class WorldScaleGovernor {
 public:
  static constexpr std::array<float, 5> STEPS = {1.0f, 0.85f, 0.7f, 0.6f, 0.5f};
  // Frames judged together.
  static constexpr int WINDOW = 20;
  // Intervals above this are a stall (a page hidden, a shader built), not the frame's cost.
  static constexpr double STALL_MS = 100.0;

  explicit WorldScaleGovernor(double budgetMs = 1000.0 / 60.0) : budgetMs_(budgetMs) {}

  // Counts one frame's interval; answers the scale to draw the next frame at.
  float Frame(double intervalMs);
  float Scale() const { return STEPS[static_cast<size_t>(step_)]; }

 private:
  static constexpr int FIRST_WAIT = 6;  // windows within the budget before a step up
  static constexpr int LONGEST_WAIT = 48;

  double budgetMs_;
  int step_ = 0;
  double sum_ = 0.0;
  int count_ = 0;
  int withinBudget_ = 0;  // windows in a row that kept to the budget
  int wait_ = FIRST_WAIT;
  bool justRaised_ = false;
};

}  // namespace engine
