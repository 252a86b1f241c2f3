#pragma once

#include "game/views/BaseView.h"

namespace game {

// Contract; the in-level work fills in the behaviour.
class CoinView : public BaseView {
 public:
  void InitView() override {}
  void RefreshCoinText() {}
  void PlayCoinFly() {}
};

}  // namespace game
