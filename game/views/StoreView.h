#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"

namespace game {

// The store over a level: the wallet, the lives and the free coins of the store page, paid
// through the page so both stores share one allowance.
class StoreView : public BaseView {
 public:
  engine::Handle<engine::Text> coinTxt;
  engine::Handle<engine::Text> starTxt;
  engine::Handle<engine::Text> heartTxt;
  engine::Handle<engine::Text> heartFullTxt;
  engine::Handle<engine::Text> freeAdsValueTxt;
  engine::Handle<engine::Text> freeAdsTimerTxt;

  void InitView() override;
  void RefreshCoinText();
  void RefreshStarText();
  // Called by the home view's handlers of the same names.
  void OnLivesChanged();
  void OnTimeToNextLifeChanged();
  // Called by the store page's handlers of the same names.
  void UpdateFreeAdsTxt();
  void UpdateFreeAdsTimerTxt();
  // The free-coins button.
  void FreeCoin();
  // The close button.
  void Close();
};

}  // namespace game
