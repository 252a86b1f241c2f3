#pragma once

#include "game/views/SliderNode.h"

namespace game {

// The stamp page: one stamp per album package, unlocked by level, filled by the package's cards.
class StampLayer : public SliderNode {
 public:
  void InitNode() override;
};

}  // namespace game
