#pragma once

#include <string>
#include <vector>

#include "game/art/SpriteRecipes.h"

namespace game {

// The album's card pictures ("cards/<package>/<card>", packages 1-3, cards 1-8): a themed
// frame per package and a motif per card; and the stamp page's stamps, one per package, with
// the same motifs on perforated paper. All drawn by code.
class CardArt {
 public:
  static constexpr int PACKAGES = 3;
  static constexpr int CARDS = 8;
  static std::string Name(int package, int card);
  static std::vector<SpriteRecipe> Cards();
  // Named as in Sprites::STAMP_PICTURES.
  static std::vector<SpriteRecipe> Stamps();
};

}  // namespace game
