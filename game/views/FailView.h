#pragma once

#include "game/views/BaseView.h"

namespace game {

// Shown when a level's countdown runs out: 60 more seconds for coins or for free, or giving
// up, which spends a life and goes home.
class FailView : public BaseView {
 public:
  static constexpr int CONTINUE_COST = 400;

  void InitView() override {}
  void ShowView() override;
  void HideView() override;

  // Buttons.
  void Close();
  void ResumeByAds();
  void ResumeByCoin();

 private:
  // Only the first answer of a showing counts, so a second tap in the frame of the first cannot
  // spend a second life or another 400 coins.
  bool answered_ = false;
};

}  // namespace game
