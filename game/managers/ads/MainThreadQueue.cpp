#include "game/managers/ads/MainThreadQueue.h"

#include <utility>

namespace game {

void MainThreadQueue::Post(std::function<void()> action) {
  std::lock_guard<std::mutex> lock(mutex_);
  actions_.push_back(std::move(action));
}

int MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready.swap(actions_);
  }
  // Run outside the lock: an action may post again, or be slow.
  for (auto& action : ready) {
    if (action) action();
  }
  return static_cast<int>(ready.size());
}

int MainThreadQueue::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(actions_.size());
}

}  // namespace game
