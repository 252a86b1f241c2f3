/*
 * Sets up interface objects in code: each one is a scene object with a RectTransform, and the
 * helpers then set that rect either as a fixed size at one anchor point or as a span between two
 * anchors.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
  GameObject* object = scene.CreateObject(std::move(name));
  object->AddComponent<RectTransform>();
  auto* canvas = object->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  // Awake is held back while building; children laid out meanwhile need the real size.
  canvas->Refresh();
  return canvas;
}

GameObject* CreateUiObject(Scene& scene, std::string name, Transform* parent) {
  GameObject* object = scene.CreateObject(std::move(name), parent);
  object->AddComponent<RectTransform>()->SetAnchoredPosition(glm::vec2(0.0f));
  return object;
}

// Adds a RectTransform when the object has none, so the reference is always good but the call may
// change the object.
RectTransform& UiRectOf(GameObject& object) {
  auto* rect = object.GetComponent<RectTransform>();
  return rect ? *rect : *object.AddComponent<RectTransform>();
}

void PlaceAt(RectTransform& rect, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
             glm::vec2 anchoredPosition) {
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(anchoredPosition);
}

void Stretch(RectTransform& rect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 insetMin,
             glm::vec2 insetMax) {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsetMin(insetMin);
  // The offset is measured outward from the top-right anchor, so an inset of (10, 20) becomes
  // (-10, -20) and pulls both edges inward.
  rect.SetOffsetMax(-insetMax);
}

}  // namespace engine
