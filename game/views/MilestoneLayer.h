#pragma once

#include "game/views/SliderNode.h"

namespace game {

// The milestone page: level goals, each paying a reward list once its level is reached.
class MilestoneLayer : public SliderNode {
 public:
  void InitNode() override;
};

}  // namespace game
