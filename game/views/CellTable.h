#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// A row of the stamp page; its stamp cells sit under stampRoot.
class CellTable : public engine::Component {
 public:
  static constexpr int CELLS_PER_ROW = 2;

  engine::Handle<engine::GameObject> stampRoot;
};

}  // namespace game
