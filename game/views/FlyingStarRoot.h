#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// Stars that fly from a cleared shelf to the level's star counter (contract; the in-level
// work fills it in).
class FlyingStarRoot : public engine::Component {
 public:
  void FlyStars(glm::vec3 worldPosition, int count);
};

}  // namespace game
