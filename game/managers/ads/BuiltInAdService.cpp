#include "game/managers/ads/BuiltInAdService.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {
namespace {

// The web build runs without threads, so it cannot deliver from one; this is the only place
// the game asks which build it is.
#ifdef __EMSCRIPTEN__
constexpr bool HAS_THREADS = false;
#else
constexpr bool HAS_THREADS = true;
#endif

}  // namespace

class BuiltInAdService::Ad : public RewardedAd {
 public:
  Ad(BuiltInAdService& service, std::string adUnitId, int number)
      : service_(&service),
        alive_(service.alive_),
        adUnitId_(std::move(adUnitId)),
        number_(number) {}

  bool CanShowAd() const override { return !used_ && !destroyed_ && !alive_.expired(); }
  void Show(RewardCallback onReward) override {
    if (alive_.expired()) return;
    service_->Show(*this, onReward);
  }
  void Destroy() override { destroyed_ = true; }
  std::string ResponseInfo() const override {
    return engine::Concat("built-in house ad #", number_, " for ad unit \"", adUnitId_, "\"");
  }

  void MarkUsed() { used_ = true; }

 private:
  BuiltInAdService* service_;
  std::weak_ptr<bool> alive_;
  std::string adUnitId_;
  int number_;
  bool used_ = false;
  bool destroyed_ = false;
};

BuiltInAdService::BuiltInAdService(BuiltInAdPanel& panel, MainThreadQueue& mainThread)
    : panel_(&panel), mainThread_(mainThread) {}

BuiltInAdService::~BuiltInAdService() {
  alive_.reset();
  // The panel's timed steps and callbacks point back here.
  if (BuiltInAdPanel* panel = panel_.Get()) {
    panel->StopAllRoutines();
    panel->Close();
  }
  JoinDeliveries();
}

void BuiltInAdService::Initialize(std::function<void()> onComplete) {
  BuiltInAdPanel* panel = panel_.Get();
  if (!panel) return;
  panel->StartRoutine(0.0, [this, onComplete = std::move(onComplete)] { Deliver(onComplete); });
}

void BuiltInAdService::RunOnMainThread(std::function<void()> action) {
  mainThread_.Post(std::move(action));
}

void BuiltInAdService::LoadRewardedAd(const std::string& adUnitId, const AdRequest&,
                                      LoadCallback onLoaded) {
  BuiltInAdPanel* panel = panel_.Get();
  if (!panel) return;
  ++loadsRequested_;
  const int number = loadsRequested_;
  panel->StartRoutine(settings.loadSeconds, [this, adUnitId, number, onLoaded] {
    if (adUnitId.empty()) {
      Deliver([onLoaded] { onLoaded(nullptr, AdError{"no ad unit identifier was given"}); });
      return;
    }
    if (settings.failLoads) {
      Deliver([onLoaded, adUnitId] {
        onLoaded(nullptr, AdError{"no house ad to fill ad unit \"" + adUnitId + "\""});
      });
      return;
    }
    std::shared_ptr<RewardedAd> ad = std::make_shared<Ad>(*this, adUnitId, number);
    Deliver([onLoaded, ad] { onLoaded(ad, std::nullopt); });
  });
}

void BuiltInAdService::Show(Ad& ad, const RewardedAd::RewardCallback& onReward) {
  BuiltInAdPanel* panel = panel_.Get();
  const bool canShow = ad.CanShowAd() && panel && !panel->IsOpen() && !settings.failShows;
  // A showing spends the ad, whether it works or not.
  ad.MarkUsed();
  if (!canShow) {
    auto failed = ad.OnAdFullScreenContentFailed;
    Deliver([failed] {
      if (failed) failed(AdError{"the house ad could not be shown"});
    });
    return;
  }
  // The events are copied now, on the main thread, so a delivery thread never reads the ad.
  auto opened = ad.OnAdFullScreenContentOpened;
  auto impression = ad.OnAdImpressionRecorded;
  auto paid = ad.OnAdPaid;
  auto closed = ad.OnAdFullScreenContentClosed;
  panel->Open(
      settings.showSeconds, pauseGame_,
      [this, onReward, closed] {
        // One delivery, so the reward always comes before the close.
        Deliver([onReward, closed] {
          if (onReward) onReward(AdReward{REWARD_TYPE, REWARD_AMOUNT});
          if (closed) closed();
        });
      },
      [this, closed] {
        Deliver([closed] {
          if (closed) closed();
        });
      });
  Deliver([opened, impression, paid] {
    if (opened) opened();
    if (impression) impression();
    if (paid) paid(AdValue{0, CURRENCY_CODE});
  });
}

void BuiltInAdService::Deliver(std::function<void()> callback) {
  if (!settings.callbacksFromThread) {
    callback();
    return;
  }
  if (!HAS_THREADS) {
    if (!threadOptionIgnoredLogged_) {
      threadOptionIgnoredLogged_ = true;
      engine::Log::Info(
          "built-in ads: this build has no threads; callbacks stay on the main thread");
    }
    callback();
    return;
  }
  // A delivery only posts to a queue, so joining the earlier ones keeps the list short at
  // next to no wait.
  JoinDeliveries();
  deliveries_.emplace_back(std::move(callback));
}

void BuiltInAdService::JoinDeliveries() {
  for (std::thread& thread : deliveries_) {
    if (thread.joinable()) thread.join();
  }
  deliveries_.clear();
}

}  // namespace game
