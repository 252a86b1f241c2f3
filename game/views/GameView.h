#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"

namespace game {

// The head-up display of a running level and the keeper of its bookkeeping (contract; the
// in-level work fills in the countdown, combo, stars, rank bar, boosters and tutorial).
class GameView : public BaseView {
 public:
  enum class ComboState { HIDE = 0, SHOWING = 1, MOVING_FORWARD = 2, MOVING_BACK = 3 };

  int currentCollectWares = 0;
  int collectWaresMax = 0;
  int collectStars = 0;
  int comboCount = 0;
  int timerMax = 0;
  float currentTime = 0.0f;
  ComboState currentComboState = ComboState::HIDE;

  void InitView() override;
  void OnTripleCleared();
  void HideTutorial() {}
  void AddLevelStars(int count);
  void ResumeAfterTimeOut();
  void RefreshBoosters() {}
  void RefreshRankBar() {}
};

}  // namespace game
