#pragma once

#include <vector>

#include "game/art/SpriteRecipes.h"

namespace game {

// The icons (icon/*): bold cartoon pictures with a dark outline, in their own colours.
class IconArt {
 public:
  static std::vector<SpriteRecipe> Icons();
};

}  // namespace game
