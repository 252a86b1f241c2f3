#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

// Runs its handler once when the button on its object has been held for `seconds` of real
// time (not game time: a paused game still counts), however long the press goes on after.
class LongPress : public engine::Component {
 public:
  float seconds = 1.5f;
  std::function<void()> onLongPress;

 protected:
  void Update(float deltaTime) override;

 private:
  float held_ = 0.0f;
  bool fired_ = false;
};

}  // namespace game
