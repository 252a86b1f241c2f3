#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A picture drawn in the 3D scene as a camera-facing quad of `size` world units at the object's
// transform (its rotation about z and its scale apply; a negative x scale mirrors it).
class SpriteRenderer : public Component {
 public:
  std::string sprite;
  glm::vec4 color{1.0f};
  glm::vec2 size{1.0f, 1.0f};
  int sortingOrder = 0;
};

}  // namespace engine
