#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

// What a rewarded advertisement pays out, as the service reports it (the game ignores it and
// pays its own reward).
struct AdReward {
  std::string type;
  int amount = 0;
};

struct AdError {
  std::string message;
};

// The revenue of one impression, in millionths of the currency.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

// A load request; the game always sends the default one, without options.
struct AdRequest {};

// One loaded rewarded advertisement. It can be shown once. The service may raise its events,
// and call the reward callback, on any thread.
class RewardedAd {
 public:
  using RewardCallback = std::function<void(const AdReward&)>;

  virtual ~RewardedAd() = default;
  virtual bool CanShowAd() const = 0;
  // The callback runs once, when the player has earned the reward; never for an ad closed early.
  virtual void Show(RewardCallback onReward) = 0;
  virtual void Destroy() = 0;
  // What the service tells about the network that served the ad, for the log.
  virtual std::string ResponseInfo() const = 0;

  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

// The advertising service the advertising control drives. Completion callbacks may arrive on
// any thread; the control hands them to the main thread before acting on them.
class AdvertisingService {
 public:
  // Exactly one of ad and error is set on a well-behaved service.
  using LoadCallback =
      std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

  virtual ~AdvertisingService() = default;
  // Set once, before Initialize.
  virtual void SetPauseGameWhileShowing(bool pause) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // Runs the action on the main thread in a later frame; callable from any thread.
  virtual void RunOnMainThread(std::function<void()> action) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                              LoadCallback onLoaded) = 0;
};

}  // namespace game
