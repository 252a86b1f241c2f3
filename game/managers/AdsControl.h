#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// What a rewarded advertisement pays out, as the service reports it (the game ignores it and
// pays its own reward).
struct AdReward {
  std::string type;
  int amount = 0;
};

// The one component that talks to the advertising service (contract; behaviour lands with the
// advertising work).
class AdsControl : public engine::Component {
 public:
  enum class ADS_TYPE { DIRECT = 0, SECONDARY = 1, MEDIATION = 2 };
  using RewardCallback = std::function<void(const AdReward&)>;

  static inline engine::Handle<AdsControl> instance;

  ADS_TYPE currentAdsType = ADS_TYPE::DIRECT;
  std::string Android_RW_Key;

  bool IsRewardedAdReady() const;
  void ShowRewardedAd(RewardCallback callback);
  void OnLoadingFromHome() {}
  void OnLoadingIntoGame() {}
};

}  // namespace game
