#pragma once

#include <array>
#include <cstddef>

namespace engine {

// Chooses the resolution the world is drawn at from the intervals between the frames a front
// end shows: a step down when they run long, a step back up once they have kept to the budget
// for a while. Drawing the world smaller costs a stretch over the whole frame, which on a
// software renderer can cost as much as it saves: a step down that does not make the frames
// clearly shorter is taken back, and the steps below it are left alone for a long while. A
// step up that makes frames run long again at once doubles the wait before the next try, so a
// machine on the edge settles instead of swinging between two steps.
class WorldScaleGovernor {
 public:
  // Big steps: the stretch costs the same at every scale, so only a clearly smaller world pays.
  static constexpr std::array<float, 3> STEPS = {1.0f, 0.7f, 0.5f};
  // Frames judged together.
  static constexpr int WINDOW = 20;
  // Intervals above this are a stall (a page hidden, a shader built), not the frame's cost.
  static constexpr double STALL_MS = 250.0;
  // Windows a step that did not pay keeps the steps below it untried.
  static constexpr int HOLD_WINDOWS = 150;

  explicit WorldScaleGovernor(double budgetMs = 1000.0 / 60.0) : budgetMs_(budgetMs) {}

  // Counts one frame's interval; answers the scale to draw the next frame at.
  float Frame(double intervalMs);
  float Scale() const { return STEPS[static_cast<std::size_t>(step_)]; }

 private:
  static constexpr int FIRST_WAIT = 6;  // windows within the budget before a step up
  static constexpr int LONGEST_WAIT = 48;
  static constexpr int LAST = static_cast<int>(STEPS.size()) - 1;

  void Judge(double mean);

  double budgetMs_;
  int step_ = 0;
  int lowest_ = LAST;  // the lowest step worth trying now
  int held_ = 0;       // windows left before every step is worth trying again
  double sum_ = 0.0;
  int count_ = 0;
  int withinBudget_ = 0;  // windows in a row that kept to the budget
  int wait_ = FIRST_WAIT;
  double beforeDrop_ = 0.0;  // the mean before the last step down, while it is being judged
  bool justRaised_ = false;
};

}  // namespace engine
