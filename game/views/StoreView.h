#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"

namespace game {

// The store over a level or the home screen: the wallet, the lives and the way to more coins.
class StoreView : public BaseView {
 public:
  engine::Handle<engine::Text> coinTxt;
  engine::Handle<engine::Text> starTxt;
  engine::Handle<engine::Text> heartTxt;
  engine::Handle<engine::Text> heartFullTxt;

  void InitView() override;
  void RefreshCoinText();
  void RefreshStarText();
  void OnLivesChanged();
  void OnTimeToNextLifeChanged();
  // The close button.
  void Close();
};

}  // namespace game
