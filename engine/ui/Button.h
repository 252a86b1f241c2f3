#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A tappable control. The event system clicks it when a press that began on it ends on it;
// the renderer reads IsPressed() and the pressed look to give feedback while it is held.
class Button : public Component {
 public:
  bool interactable = true;
  // While pressed the renderer multiplies the graphics' colours by pressedTint and draws the
  // button scaled by pressedScale about its pivot.
  glm::vec4 pressedTint{0.85f, 0.85f, 0.85f, 1.0f};
  float pressedScale = 0.95f;

  void AddListener(std::function<void()> listener);
  void RemoveAllListeners();
  // Runs every listener in the order added; listeners added or removed meanwhile take effect
  // from the next click. Does not check IsInteractable: that is the event system's job.
  void Click();

  // interactable, every enclosing group interactable, and the component active and enabled.
  bool IsInteractable() const;
  // The pointer went down on this button and has not been released yet.
  bool IsPressed() const { return pressed_; }

 private:
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;

  friend class EventSystem;
};

}  // namespace engine
