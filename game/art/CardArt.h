#pragma once

#include <string>
#include <vector>

#include "game/art/SpriteRecipes.h"

namespace game {

// The album's card pictures ("cards/<package>/<card>", packages 1-8, cards 1-8): each package
// drawn on its stamp's theme (its sky, ground and colours) with eight motifs of that theme; and
// the stamp page's stamps, one per package, showing the theme's first motif on perforated
// paper. All drawn by code.
class CardArt {
 public:
  static constexpr int PACKAGES = 8;
  static constexpr int CARDS = 8;
  static std::string Name(int package, int card);
  static std::vector<SpriteRecipe> Cards();
  // Named as in Sprites::STAMP_PICTURES.
  static std::vector<SpriteRecipe> Stamps();
};

}  // namespace game
