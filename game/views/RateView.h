#pragma once

#include "game/views/BaseView.h"

namespace game {

// A small pop-up asking for a rating; both answers just close it.
class RateView : public BaseView {
 public:
  void InitView() override {}
  void Rate();
  void No();
};

}  // namespace game
