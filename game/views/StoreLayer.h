#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/managers/ads/AdvertisingService.h"
#include "game/views/SliderNode.h"

namespace game {

// The store page, the home pager's first page: coins for watching an ad, within the free-ad
// allowance. Its texts, and the in-level store's copies, follow the allowance's notifications.
class StoreLayer : public SliderNode {
 public:
  static constexpr int FREE_COIN_REWARD = 50;

  engine::Handle<engine::Text> freeAdsValueTxt;
  engine::Handle<engine::Text> freeAdsTimerTxt;

  // The texts follow the allowance, not the home screen's entries.
  void InitNode() override {}
  // The free-coins button of this page and of the in-level store.
  void FreeCoin();
  // Nothing is paid until the ad was watched; what the reward item carries is not used.
  void OnFreeCoinReward(const AdReward& reward);
  void UpdateFreeAdsTxt();
  void UpdateFreeAdsTimerTxt();
};

}  // namespace game
