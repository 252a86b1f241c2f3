#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/managers/ads/AdvertisingService.h"
#include "game/managers/ads/MainThreadQueue.h"

namespace game {

// The one component that talks to the advertising service: it initialises the service, keeps
// one rewarded ad loaded, says whether one can be shown, and shows it with the caller's reward
// callback. Every callback of the service reaches game code on the main thread, in a frame
// after it arrived.
class AdsControl : public engine::Component {
 public:
  enum class ADS_TYPE { DIRECT = 0, SECONDARY = 1, MEDIATION = 2 };
  // The rewarded-ad slot. SPENT: a held ad whose showing failed; nothing loads again until the
  // app restarts.
  enum class AD_SLOT { EMPTY, LOADING, READY, SHOWING, SPENT };
  using RewardCallback = std::function<void(const AdReward&)>;

  static inline engine::Handle<AdsControl> instance;

  // Set when the scene is built.
  ADS_TYPE currentAdsType = ADS_TYPE::DIRECT;
  std::string Android_RW_Key;
  void SetService(std::unique_ptr<AdvertisingService> service) { service_ = std::move(service); }

  AdvertisingService* Service() const { return service_.get(); }
  // Where service callbacks wait for the main thread; a provider may post here too.
  MainThreadQueue& MainThread() { return mainThread_; }

  bool IsRewardedAdReady() const;
  // Shows the held ad when one is ready; otherwise logs and never calls the callback. The
  // callback runs at most once, on the main thread, when the ad was watched to the end.
  void ShowRewardedAd(RewardCallback callback);
  void OnLoadingFromHome() {}
  void OnLoadingIntoGame() {}

  AD_SLOT Slot() const { return slot_; }
  static const char* AdsTypeName(ADS_TYPE type);
  static std::optional<ADS_TYPE> AdsTypeFromName(std::string_view name);
  static const char* SlotName(AD_SLOT slot);
  nlohmann::json DumpState() const;

 protected:
  void Awake() override;
  void Start() override { InitializeAds(); }
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void InitializeAds();
  void OnAdsInitialized();
  void LoadAds() { LoadRewardedAd(); }
  void LoadRewardedAd();
  void DestroyRewardedAd();
  void OnRewardedAdLoaded(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error);
  void RegisterRewardedAdEvents(RewardedAd& ad);
  void OnRewardedAdClosed();

  // Declared before the service, so the service (and any thread of it) is gone before the
  // queue it posts to.
  MainThreadQueue mainThread_;
  std::unique_ptr<AdvertisingService> service_;
  std::shared_ptr<RewardedAd> rewardedAd_;
  AD_SLOT slot_ = AD_SLOT::EMPTY;
};

}  // namespace game
