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
  const int last = static_cast<int>(STEPS.size()) - 1;
  // A display's own rate wanders a little about the budget; a quarter over is a missed frame in
  // every few.
  if (mean > budgetMs_ * 1.25) {
    if (justRaised_) wait_ = std::min(wait_ * 2, LONGEST_WAIT);
    justRaised_ = false;
    withinBudget_ = 0;
    step_ = std::min(step_ + 1, last);
    return Scale();
  }
  justRaised_ = false;
  if (mean > budgetMs_ * 1.1) {
    withinBudget_ = 0;
    return Scale();
  }
  if (step_ > 0 && ++withinBudget_ >= wait_) {
    withinBudget_ = 0;
    --step_;
    justRaised_ = true;
  }
  return Scale();
}

}  // namespace engine
