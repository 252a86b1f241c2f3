#pragma once

#include "engine/core/Handle.h"

namespace game {

class WaresController;

// One item the hint found, and where it sat.
struct HintItem {
  engine::Handle<WaresController> waresController;
  int shelfIndex = 0;    // in the board's shelfControllerList
  int slotIndex = 0;     // the row
  int elementIndex = 0;  // the place in the row
};

}  // namespace game
