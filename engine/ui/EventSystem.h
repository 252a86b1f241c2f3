#pragma once

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {

class Button;
class GameObject;
class Graphic;
class Input;
class Scene;

// Routes the pointer to the UI. One per runtime; Process runs each frame right after
// Input::BeginFrame and before components update. A press that lands on any graphic is the
// interface's (the board never sees it); it goes to the nearest button above the graphic, and
// that button is clicked if the release lands on it too. A button drawn smaller than a thumb
// takes presses as if it were MIN_BUTTON_POINTS across, where nothing drawn above it and no
// nearer button claims them.
class EventSystem {
 public:
  static constexpr float MIN_BUTTON_POINTS = 48.0f;

  void Process(Scene& scene, Input& input);

  // The topmost graphic that catches a tap at this screen point, or null. Canvases stack by
  // sortingOrder (then creation order); inside one, later in depth-first order is on top. A
  // press beside a small button, inside its grown target, answers the button's graphic.
  Graphic* HitTest(const Scene& scene, glm::vec2 screen) const;

  // The object of the button clicked most recently (null before any click or once destroyed).
  GameObject* LastClicked() const { return lastClicked_.Get(); }
  // The button holding the current press, if any.
  Button* PressedButton() const { return pressed_.Get(); }

 private:
  void Press(const Scene& scene, Input& input);
  void Release(const Scene& scene, glm::vec2 screen);

  mutable UiDrawOrder order_;
  Handle<Button> pressed_;
  Handle<GameObject> lastClicked_;
};

}  // namespace engine
