#pragma once

#include "game/views/SliderNode.h"

namespace game {

// The ranking page: the all-time and monthly boards of the rank table, and the player's row.
class RankLayer : public SliderNode {
 public:
  void InitNode() override;
};

}  // namespace game
