#pragma once

#include "engine/core/Component.h"

namespace game {

// One shelf of a level's layout (contract; the board work fills in rows and moves).
class ShelfController : public engine::Component {
 public:
  enum class ShelfType { TRIPLE = 0, SINGLE = 1 };

  ShelfType type = ShelfType::TRIPLE;
};

}  // namespace game
