#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace game {

// Hands work to the main thread. The game runs on one thread, but an advertising service may
// report from threads of its own, and what its callbacks do (pay rewards, save, change views,
// start the next load) must only ever happen on the main thread. This queue, posted to from
// any thread and run by the advertising control at the start of its frame step, is therefore
// the one place in the game that needs a lock.
class MainThreadQueue {
 public:
  // Any thread.
  void Post(std::function<void()> action);
  // Main thread: runs what was posted before the call, in order; whatever those actions post
  // waits for the next call. Answers how many ran.
  int RunPending();
  int Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> actions_;
};

}  // namespace game
