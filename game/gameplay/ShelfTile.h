#pragma once

#include <array>

namespace game {

// The content of one row of one TRIPLE shelf during generation: three product ids, 0 for a
// place still to fill and -1 for an empty place.
struct ShelfTile {
  std::array<int, 3> tileList{0, 0, 0};
};

}  // namespace game
