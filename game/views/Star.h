#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Keeps an interface sprite over an object of the 3D scene; it follows when a touch begins.
class Star : public engine::Component {
 public:
  engine::Handle<engine::Canvas> currentCanvas;
  engine::Handle<engine::RectTransform> starTransform;
  engine::Handle<engine::GameObject> refTransform;

  // The canvas world point over worldPoint as the camera sees it (x and y; z is 0).
  static glm::vec3 WorldToCanvasPosition(const engine::Canvas& canvas, const engine::Camera& camera,
                                         glm::vec3 worldPoint);
  void Follow();

 protected:
  void Update(float deltaTime) override;
};

}  // namespace game
