#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Camera;
class Runtime;
}  // namespace engine

namespace game {
class BoardGenerator;
class ShelfController;
class WaresController;
}  // namespace game

namespace bot {

// One front place as a player sees it: the product drawn there (0 for an empty place), where it
// is on the screen, and whether a finger can reach it (no interface element covers it).
struct SeenPlace {
  int product = 0;
  engine::Handle<game::WaresController> item;
  glm::vec3 world{0.0f};  // the item's centre, or the place itself when it is empty
  glm::vec3 place{0.0f};  // where an item dropped into this place comes to rest
  glm::vec2 screen{0.0f};
  bool touchable = false;
};

// One shelf as a player sees it: its front places and, for a TRIPLE shelf, the shaded row
// drawn behind (0 where nothing is drawn). Hidden rows are not seen.
struct SeenShelf {
  engine::Handle<game::ShelfController> shelf;
  bool triple = true;
  std::vector<SeenPlace> front;
  std::array<int, 3> back{0, 0, 0};
  bool hasBack = false;
  // Three equal goods in the front row: they are about to vanish (or, once they have stayed a
  // while, they wait for a move to involve their shelf).
  bool clearing = false;
};

// What the board looks like on the screen right now.
struct BoardSight {
  std::vector<SeenShelf> shelves;

  static BoardSight Look(engine::Runtime& runtime, const game::BoardGenerator& board);
  // Changes whenever anything drawn on the board moves, appears or vanishes.
  static double Signature(const game::BoardGenerator& board);
  // Some front row shows three equal goods, which are about to vanish.
  static bool TripleShowing(const game::BoardGenerator& board);
  // Goods of each product on the board, hidden rows included. Goods arrive and leave in
  // threes, so on a settled board every count is a multiple of three.
  static std::map<int, int> ProductCounts(const game::BoardGenerator& board);
};

}  // namespace bot
