#pragma once

#include <vector>

#include "game/art/SpriteRecipes.h"

namespace game {

// The home page's shop: an awning across the top, shelves of goods on the back wall and a
// hanging sign for the title, painted in their own colours. Kept low in contrast behind the
// page's cards so they stay the first thing the eye finds. Named as in Sprites::HOME_*.
class HomeArt {
 public:
  static std::vector<SpriteRecipe> Pictures();
};

}  // namespace game
