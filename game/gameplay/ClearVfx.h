#pragma once

#include "engine/core/Component.h"

namespace game {

// The flash shown where a triple vanishes (contract; the board work fills it in).
class ClearVfx : public engine::Component {
 public:
  void PlayClearEffect() {}
};

}  // namespace game
