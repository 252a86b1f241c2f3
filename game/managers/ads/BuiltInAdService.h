#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Handle.h"
#include "game/managers/ads/AdvertisingService.h"
#include "game/managers/ads/BuiltInAdPanel.h"
#include "game/managers/ads/MainThreadQueue.h"

namespace game {

// An advertising service that needs no network: it serves house ads for the game itself on
// its own full-screen panel. Loads and initialisation take a little frame time; a showing
// pays its reward only when watched to the end. Its settings can make loads or showings fail
// and deliver every callback from another thread, so the game's handling of a real service
// can be tried without one.
class BuiltInAdService : public AdvertisingService {
 public:
  struct Settings {
    bool failLoads = false;
    bool failShows = false;
    // Native builds only: the web build has no threads and delivers on the main thread.
    bool callbacksFromThread = false;
    double showSeconds = 5.0;
    double loadSeconds = 0.5;
  };
  static constexpr const char* REWARD_TYPE = "house";
  static constexpr int REWARD_AMOUNT = 1;
  // A house ad earns nothing; "XXX" is the code for "no currency".
  static constexpr const char* CURRENCY_CODE = "XXX";

  Settings settings;

  // mainThread is where RunOnMainThread hands its actions: the queue the game runs each frame.
  BuiltInAdService(BuiltInAdPanel& panel, MainThreadQueue& mainThread);
  ~BuiltInAdService() override;
  BuiltInAdService(const BuiltInAdService&) = delete;
  BuiltInAdService& operator=(const BuiltInAdService&) = delete;

  void SetPauseGameWhileShowing(bool pause) override { pauseGame_ = pause; }
  bool PausesGameWhileShowing() const { return pauseGame_; }
  void Initialize(std::function<void()> onComplete) override;
  void RunOnMainThread(std::function<void()> action) override;
  void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                      LoadCallback onLoaded) override;

  int LoadsRequested() const { return loadsRequested_; }

 private:
  class Ad;

  void Show(Ad& ad, const RewardedAd::RewardCallback& onReward);
  // Calls back at once, or from a thread of its own when the settings ask for it.
  void Deliver(std::function<void()> callback);
  void JoinDeliveries();

  engine::Handle<BuiltInAdPanel> panel_;
  MainThreadQueue& mainThread_;
  bool pauseGame_ = false;
  bool threadOptionIgnoredLogged_ = false;
  int loadsRequested_ = 0;
  std::vector<std::thread> deliveries_;
  // Ads handed out may outlive the service; they check this before calling back into it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
