#pragma once

#include <vector>

#include "game/gameplay/ShelfTile.h"

namespace game {

// The tiles of one TRIPLE shelf, front row first.
struct ShelfCell {
  std::vector<ShelfTile> shelfTileList;
};

}  // namespace game
