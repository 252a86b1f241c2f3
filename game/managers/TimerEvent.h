#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

// A parameterless notification of the lives and free-ad timers, with any number of listeners
// attached when the scene is built.
class TimerEvent {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }

  // Runs on a copy, so a listener that adds or removes listeners cannot pull the list from
  // under the call in progress.
  void Invoke() const {
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const auto& listener : listeners) listener();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace game
