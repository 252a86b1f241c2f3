#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "game/art/SpriteRecipes.h"

namespace game {

// The home page's shop: an awning across the top, shelves of goods on the back wall and a
// hanging sign for the title, painted in their own colours. Kept low in contrast behind the
// page's cards so they stay the first thing the eye finds. Named as in Sprites::HOME_*.
class HomeArt {
 public:
  // The counter's wood at its foot, which fills the screen below it on a tall phone.
  static constexpr glm::vec4 COUNTER_FOOT{0.5f, 0.31f, 0.17f, 1};

  static std::vector<SpriteRecipe> Pictures();
};

}  // namespace game
