/*
 * Keeps named booleans, each with the time since it last changed, which Update advances; a name
 * never set reads as false and 0 seconds.
 */
#include "engine/render/Animator.h"

namespace engine {

void Animator::SetBool(std::string_view name, bool value) {
  for (auto& p : parameters_) {
    if (p.name == name) {
      // Setting the same value again, even every frame, leaves the timer running.
      if (p.value != value) p.sinceChange = 0.0f;
      p.value = value;
      return;
    }
  }
  parameters_.push_back({std::string(name), value, 0.0f});
}

bool Animator::GetBool(std::string_view name) const {
  for (const auto& p : parameters_) {
    if (p.name == name) return p.value;
  }
  return false;
}

float Animator::SecondsSinceChange(std::string_view name) const {
  for (const auto& p : parameters_) {
    if (p.name == name) return p.sinceChange;
  }
  return 0.0f;
}

void Animator::Update(float deltaTime) {
  for (auto& p : parameters_) p.sinceChange += deltaTime;
}

}  // namespace engine
