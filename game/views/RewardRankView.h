#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"

namespace game {

// Shown at every rank step during a level: coins for the player; the level waits meanwhile.
class RewardRankView : public BaseView {
 public:
  static constexpr float CLOSE_DELAY = 1.5f;

  engine::Handle<engine::Button> getCoinBtn;
  engine::Handle<engine::Button> getCoinX2Btn;
  engine::Handle<engine::Text> coinTxt;

  void InitView() override {}
  void ShowView() override;
  void HideView() override;
  void GetCoin();
  void GetCoinX2();
  void PayRankRewardDoubled();

 private:
  // The experience that reached the step goes to the save with the step's coins.
  void SaveRankExperience();
  void FinishPayment();
};

}  // namespace game
