#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Button* NearestButton(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    if (Button* button = t->Owner().GetComponent<Button>()) return button;
  }
  return nullptr;
}

// How far the point lies from the button's drawn rect (0 inside), or a negative value when it
// is outside the button's target, the rect grown to `reach` pixels across.
float TargetDistance(const Button& button, glm::vec2 screen, float reach) {
  const auto* rect = button.Owner().GetComponent<RectTransform>();
  if (!rect) return -1.0f;
  const auto corners = rect->WorldCorners();
  glm::vec2 low(corners[0]), high(corners[0]);
  for (const glm::vec3& c : corners) {
    low = glm::min(low, glm::vec2(c));
    high = glm::max(high, glm::vec2(c));
  }
  const glm::vec2 grow = glm::max(glm::vec2(0.0f), 0.5f * (glm::vec2(reach) - (high - low)));
  if (glm::any(glm::lessThan(screen, low - grow)) ||
      glm::any(glm::greaterThan(screen, high + grow))) {
    return -1.0f;
  }
  return glm::length(glm::max(glm::max(low - screen, screen - high), glm::vec2(0.0f)));
}

bool IsOnOrUnder(const GameObject& object, const GameObject& ancestor) {
  return &object == &ancestor || object.GetTransform().IsChildOf(ancestor.GetTransform());
}

}  // namespace

void EventSystem::Process(Scene& scene, Input& input) {
  // Hit tests must see this frame's screen size, before the canvases' own update.
  order_.Update(scene);
  for (Canvas* canvas : order_.Canvases()) canvas->Refresh();
  if (input.PointerDown()) Press(scene, input);
  if (input.PointerUp()) Release(scene, input.PointerPosition());
}

void EventSystem::Press(const Scene& scene, Input& input) {
  if (Button* previous = pressed_.Get()) previous->pressed_ = false;
  pressed_.Reset();
  const Graphic* hit = HitTest(scene, input.PointerPosition());
  if (!hit) return;
  input.CaptureByInterface();
  Button* button = NearestButton(hit->Owner());
  if (button && button->IsInteractable()) {
    button->pressed_ = true;
    pressed_ = button;
  }
}

void EventSystem::Release(const Scene& scene, glm::vec2 screen) {
  Button* button = pressed_.Get();
  pressed_.Reset();
  if (!button) return;
  button->pressed_ = false;
  const Graphic* hit = HitTest(scene, screen);
  if (!hit || !IsOnOrUnder(hit->Owner(), button->Owner()) || !button->IsInteractable()) return;
  lastClicked_ = &button->Owner();
  button->Click();
}

Graphic* EventSystem::HitTest(const Scene& scene, glm::vec2 screen) const {
  order_.Update(scene);
  const float reach = MIN_BUTTON_POINTS * scene.GetServices().metrics.pixelsPerPoint;
  // The nearest small button whose target holds the point, among those above the first
  // graphic that catches it.
  Graphic* near = nullptr;
  float nearDistance = 0.0f;
  const std::vector<UiDrawOrder::Entry>& entries = order_.Entries();
  for (size_t i = entries.size(); i-- > 0;) {
    Graphic* graphic = entries[i].graphic;
    if (graphic->CatchesScreenPoint(screen)) {
      // A press on a button is that button's, however near another one's target reaches.
      const Button* button = NearestButton(graphic->Owner());
      return near && !(button && button->IsInteractable()) ? near : graphic;
    }
    if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled() ||
        !CanvasGroup::AllowsRaycasts(graphic->Owner())) {
      continue;
    }
    const Button* button = NearestButton(graphic->Owner());
    if (!button || !button->IsInteractable()) continue;
    const float distance = TargetDistance(*button, screen, reach);
    if (distance >= 0.0f && (!near || distance < nearDistance)) {
      near = graphic;
      nearDistance = distance;
    }
  }
  return near;
}

}  // namespace engine
