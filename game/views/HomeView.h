#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"

namespace game {

// The screen between levels: the wallet counters, the lives, and the way into the next level.
class HomeView : public BaseView {
 public:
  engine::Handle<engine::Text> coinTxt;
  engine::Handle<engine::Text> starTxt;
  engine::Handle<engine::Text> heartTxt;
  engine::Handle<engine::Text> heartFullTxt;
  engine::Handle<engine::Text> levelTxt;

  void InitView() override;
  void ShowView() override;
  void HideView() override;
  void RefreshCoinText();
  void RefreshStarText();
  void OnLivesChanged();
  void OnTimeToNextLifeChanged();

  // The play button: starts the saved level while a life is left.
  void PlayGame();
};

}  // namespace game
