#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A soft dark oval laid over the world, facing the camera, `size` world units across at the
// object's position (its scale ignored). Depth-tested without writing depth, so whatever stands
// nearer the camera hides it and whatever lies behind darkens under it: a lifted object's
// shadow on what it was lifted from. `strength` is its darkest alpha.
class BlobShadow : public Component {
 public:
  glm::vec2 size{1.0f, 1.0f};
  float strength = 0.5f;
};

}  // namespace engine
