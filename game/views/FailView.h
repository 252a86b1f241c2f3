#pragma once

#include "game/views/BaseView.h"

namespace game {

// Contract; the in-level work fills in the behaviour.
class FailView : public BaseView {
 public:
  void InitView() override {}
  void Close();
};

}  // namespace game
