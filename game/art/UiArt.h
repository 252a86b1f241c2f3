#pragma once

#include <vector>

#include "game/art/SpriteRecipes.h"

namespace game {

// The interface's shapes (ui/*: panels, buttons, pills, bars, glows, rays, ribbons), painted
// in whites and greys so the image colour tints them, and the board's flashes and sparks
// (fx/*), painted in their own colours.
class UiArt {
 public:
  static std::vector<SpriteRecipe> Shapes();
  static std::vector<SpriteRecipe> Effects();
  // Sprites the particle looks use.
  static constexpr const char* SPARK = "fx/spark";
  static constexpr const char* DOT = "fx/dot";
};

}  // namespace game
