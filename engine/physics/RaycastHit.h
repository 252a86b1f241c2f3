#pragma once

#include <glm/glm.hpp>

namespace engine {

class BoxCollider;
class GameObject;

// What a ray cast struck. Empty (null object and collider) after a miss.
struct RaycastHit {
  GameObject* object = nullptr;
  BoxCollider* collider = nullptr;
  float distance = 0.0f;  // world units from the ray's origin
  glm::vec3 point{0.0f};  // world space
};

}  // namespace engine
