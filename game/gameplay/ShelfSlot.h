#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class WaresController;

// One row of a shelf: an entry per place (an empty or dead handle is an empty place) and the
// point each place's item rests at, left to right.
struct ShelfSlot {
  std::vector<engine::Handle<WaresController>> waresInRowSlot;
  std::vector<engine::Handle<engine::GameObject>> warePointList;
  // The row's triple is being cleared: its goods stay busy and it keeps its place in the shelf.
  bool clearing = false;
};

}  // namespace game
