#include "engine/render/WorldScaleGovernor.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WorldScaleGovernor::Frame(double intervalMs) {
  if (!std::isfinite(intervalMs) || intervalMs <= 0.0 || intervalMs > STALL_MS) return Scale();
  sum_ += intervalMs;
  if (++count_ < WINDOW) return Scale();
  const double mean = sum_ / count_;
  sum_ = 0.0;
  count_ = 0;
  if (held_ > 0 && --held_ == 0) lowest_ = LAST;
  Judge(mean);
  return Scale();
}

void WorldScaleGovernor::Judge(double mean) {
  if (beforeDrop_ > 0.0) {
    const double before = beforeDrop_;
    beforeDrop_ = 0.0;
    // A tenth shorter at least, or the stretch ate what the smaller world saved.
    if (mean > before * 0.9) {
      --step_;
      lowest_ = step_;
      held_ = HOLD_WINDOWS;
      withinBudget_ = 0;
      return;
    }
  }
  // A display's own rate wanders a little about the budget; a quarter over is a missed frame in
  // every few.
  if (mean > budgetMs_ * 1.25) {
    if (justRaised_) wait_ = std::min(wait_ * 2, LONGEST_WAIT);
    justRaised_ = false;
    withinBudget_ = 0;
    if (step_ < lowest_) {
      beforeDrop_ = mean;
      ++step_;
    }
    return;
  }
  justRaised_ = false;
  if (mean > budgetMs_ * 1.1) {
    withinBudget_ = 0;
    return;
  }
  if (step_ > 0 && ++withinBudget_ >= wait_) {
    withinBudget_ = 0;
    --step_;
    justRaised_ = true;
  }
}

}  // namespace engine
