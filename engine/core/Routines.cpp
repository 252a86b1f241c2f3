#include "engine/core/Routines.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {
namespace {
// Frame times add up with rounding error; a wait of exactly N frames must end on frame N.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

void Routines::Schedule(Component& owner, double seconds, std::function<void()> fn, int frame) {
  steps_.push_back({Handle<Component>(&owner), &owner, seconds, frame, std::move(fn)});
}

void Routines::Cancel(const Component& owner) {
  for (auto& step : steps_) {
    if (step.ownerKey == &owner) step.fn = nullptr;
  }
}

void Routines::Step(double deltaTime, int frame) {
  // Steps scheduled by a running step are appended and wait for the next frame.
  const size_t count = steps_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!steps_[i].fn || !steps_[i].owner) {
      steps_[i].fn = nullptr;
      continue;
    }
    if (steps_[i].createdFrame >= frame) continue;
    steps_[i].remaining -= deltaTime;
    if (steps_[i].remaining <= TIME_EPSILON) {
      auto fn = std::move(steps_[i].fn);
      steps_[i].fn = nullptr;
      fn();
    }
  }
  steps_.erase(std::remove_if(steps_.begin(), steps_.end(), [](const Entry& s) { return !s.fn; }),
               steps_.end());
}

}  // namespace engine
