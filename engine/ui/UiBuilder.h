#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class Scene;
class Transform;

// Helpers for laying out views in code.

// A root object with a Canvas, already fitted to the screen (also while the scene is building).
Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// A child object with a RectTransform (centred, 100 x 100 units, at the parent's centre).
GameObject* CreateUiObject(Scene& scene, std::string name, Transform* parent);
RectTransform& UiRectOf(GameObject& object);

// Anchors all at one point of the parent (0..1 both ways), a fixed size, and an offset from it.
void PlaceAt(RectTransform& rect, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
             glm::vec2 anchoredPosition = glm::vec2(0.0f));
// Fills the part of the parent between the anchors, inset by the given margins
// (left/bottom in insetMin, right/top in insetMax; positive values shrink the rect).
void Stretch(RectTransform& rect, glm::vec2 anchorMin = glm::vec2(0.0f),
             glm::vec2 anchorMax = glm::vec2(1.0f), glm::vec2 insetMin = glm::vec2(0.0f),
             glm::vec2 insetMax = glm::vec2(0.0f));

}  // namespace engine
