#pragma once

#include "game/views/SliderNode.h"

namespace game {

// The store page, the home pager's first page: coins for watching an ad, within the free-ad
// allowance.
class StoreLayer : public SliderNode {
 public:
  void InitNode() override;
};

}  // namespace game
