#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Button* NearestButton(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    if (Button* button = t->Owner().GetComponent<Button>()) return button;
  }
  return nullptr;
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
  const std::vector<UiDrawOrder::Entry>& entries = order_.Entries();
  for (size_t i = entries.size(); i-- > 0;) {
    if (entries[i].graphic->CatchesScreenPoint(screen)) return entries[i].graphic;
  }
  return nullptr;
}

}  // namespace engine
