#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;

// Delayed steps on frame time, each owned by a component: a step whose owner was destroyed
// never runs. A step scheduled during a frame starts counting in the next frame, so a 1 s wait
// begun at frame N runs at the frame where 1 s of further frame time has passed.
class Routines {
 public:
  void Schedule(Component& owner, double seconds, std::function<void()> fn, int frame);
  void Cancel(const Component& owner);
  void Step(double deltaTime, int frame);
  int Pending() const { return static_cast<int>(steps_.size()); }

 private:
  struct Entry {
    Handle<Component> owner;
    const Component* ownerKey;
    double remaining;
    int createdFrame;
    std::function<void()> fn;
  };
  std::vector<Entry> steps_;
};

}  // namespace engine
