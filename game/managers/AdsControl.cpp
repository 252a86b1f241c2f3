/*
 * Keeps one rewarded ad loaded, shows it on request and pays the reward. Service callbacks post
 * their work to mainThread_, which Update drains, so slot_ and rewardedAd_ change on the game's
 * own step. InitializeAds starts the chain: initialisation leads to loading, a loaded ad gets its
 * event handlers, and closing a shown ad loads the next. service_ has to be set before
 * InitializeAds.
 */
#include "game/managers/AdsControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

const char* AdsControl::AdsTypeName(ADS_TYPE type) {
  switch (type) {
    case ADS_TYPE::DIRECT:
      return "DIRECT";
    case ADS_TYPE::SECONDARY:
      return "SECONDARY";
    case ADS_TYPE::MEDIATION:
      return "MEDIATION";
  }
  return "?";
}

// Compares against AdsTypeName, so the two directions can't drift apart. The match is exact,
// including case; an unknown name gives nullopt.
std::optional<AdsControl::ADS_TYPE> AdsControl::AdsTypeFromName(std::string_view name) {
  for (ADS_TYPE type : {ADS_TYPE::DIRECT, ADS_TYPE::SECONDARY, ADS_TYPE::MEDIATION}) {
    if (name == AdsTypeName(type)) return type;
  }
  return std::nullopt;
}

const char* AdsControl::SlotName(AD_SLOT slot) {
  switch (slot) {
    case AD_SLOT::EMPTY:
      return "empty";
    case AD_SLOT::LOADING:
      return "loading";
    case AD_SLOT::READY:
      return "ready";
    case AD_SLOT::SHOWING:
      return "showing";
    case AD_SLOT::SPENT:
      return "spent";
  }
  return "?";
}

void AdsControl::Awake() {
  // The first control stays; a later one leaves instance untouched and destroys its own object.
  if (instance && instance.Get() != this) {
    engine::Log::Info("ads: an advertising control already runs; the new one removes itself");
    GetScene().Destroy(&Owner());
    return;
  }
  instance = this;
}

void AdsControl::Update(float) {
  // First thing in the frame step: what the service reported since the last frame.
  mainThread_.RunPending();
}

void AdsControl::OnDestroy() {
  // The ad goes before the service that loaded it.
  rewardedAd_.reset();
  service_.reset();
}

void AdsControl::InitializeAds() {
  if (!service_) {
    engine::Log::Error("ads: no advertising service; rewarded ads stay unavailable");
    return;
  }
  service_->SetPauseGameWhileShowing(true);
  // The callback just queues; OnAdsInitialized runs in a later drain of the queue.
  service_->Initialize([this] { mainThread_.Post([this] { OnAdsInitialized(); }); });
}

void AdsControl::OnAdsInitialized() {
  engine::Log::Info("ads: the advertising service is initialised");
  service_->RunOnMainThread([this] { LoadAds(); });
}

void AdsControl::LoadRewardedAd() {
  // Also reached after a close, when the shown ad is still held; destroying it first keeps the
  // control to one ad.
  if (rewardedAd_) DestroyRewardedAd();
  engine::Log::Info("ads: loading a rewarded ad for \"" + Android_RW_Key + "\"");
  slot_ = AD_SLOT::LOADING;
  service_->LoadRewardedAd(Android_RW_Key, AdRequest{},
                           [this](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                             mainThread_.Post([this, ad = std::move(ad), error = std::move(error)] {
                               OnRewardedAdLoaded(ad, error);
                             });
                           });
}

void AdsControl::DestroyRewardedAd() {
  engine::Log::Info("ads: destroying the rewarded ad");
  rewardedAd_->Destroy();
  rewardedAd_.reset();
}

// An error wins even if an ad came with it. Both failures return the slot to EMPTY, and the event
// handlers are attached only once the ad is stored.
void AdsControl::OnRewardedAdLoaded(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
  // Nothing retries a failed load: rewarded buttons stay without effect until the next start.
  if (error) {
    engine::Log::Error("ads: the rewarded ad failed to load: " + error->message);
    slot_ = AD_SLOT::EMPTY;
    return;
  }
  if (!ad) {
    engine::Log::Error("ads: the rewarded ad load gave neither an ad nor an error");
    slot_ = AD_SLOT::EMPTY;
    return;
  }
  engine::Log::Info("ads: rewarded ad loaded: " + ad->ResponseInfo());
  rewardedAd_ = std::move(ad);
  slot_ = AD_SLOT::READY;
  RegisterRewardedAdEvents(*rewardedAd_);
}

void AdsControl::RegisterRewardedAdEvents(RewardedAd& ad) {
  ad.OnAdPaid = [this](const AdValue& value) {
    // Copied into the queued work, since the reference need not outlive the service's call.
    mainThread_.Post([value] {
      engine::Log::Debug(
          engine::Concat("ads: paid ", value.valueMicros, " micros ", value.currencyCode));
    });
  };
  ad.OnAdImpressionRecorded = [this] {
    mainThread_.Post([] { engine::Log::Debug("ads: impression recorded"); });
  };
  ad.OnAdClicked = [this] { mainThread_.Post([] { engine::Log::Debug("ads: clicked"); }); };
  ad.OnAdFullScreenContentOpened = [this] {
    mainThread_.Post([] { engine::Log::Debug("ads: full-screen ad opened"); });
  };
  // Closing is the event that starts the next load; a failure to show does not.
  ad.OnAdFullScreenContentClosed = [this] { mainThread_.Post([this] { OnRewardedAdClosed(); }); };
  ad.OnAdFullScreenContentFailed = [this](const AdError& error) {
    mainThread_.Post([this, error] {
      // No new load: the held ad stays unusable until the next start.
      engine::Log::Error("ads: the rewarded ad failed to show: " + error.message);
      slot_ = AD_SLOT::SPENT;
    });
  };
}

void AdsControl::OnRewardedAdClosed() {
  engine::Log::Info("ads: the rewarded ad was closed; loading the next one");
  LoadRewardedAd();
}

// Asks the ad itself and does not read slot_. DIRECT and MEDIATION share the one held ad.
bool AdsControl::IsRewardedAdReady() const {
  switch (currentAdsType) {
    case ADS_TYPE::DIRECT:
    case ADS_TYPE::MEDIATION:
      return rewardedAd_ && rewardedAd_->CanShowAd();
    case ADS_TYPE::SECONDARY:
      return false;
  }
  return false;
}

// When nothing is ready the callback is dropped without being called, so a caller must not wait
// for it.
void AdsControl::ShowRewardedAd(RewardCallback callback) {
  // The ready test also covers the type: a SECONDARY game never shows this service's ads.
  if (!IsRewardedAdReady()) {
    engine::Log::Error("ads: no rewarded ad is ready; nothing is shown");
    return;
  }
  engine::Log::Info("ads: showing the rewarded ad");
  slot_ = AD_SLOT::SHOWING;
  // Shared between the posted calls, and read only on the main thread: a service that
  // reports the reward twice still pays once.
  auto paid = std::make_shared<bool>(false);
  rewardedAd_->Show([this, callback = std::move(callback), paid](const AdReward& reward) {
    // The callback is copied, not moved, because the service may call this handler again. With two
    // reports queued, the first sets paid and the second returns before paying.
    mainThread_.Post([callback, paid, reward] {
      if (*paid) return;
      *paid = true;
      if (callback) callback(reward);
    });
  });
}

nlohmann::json AdsControl::DumpState() const {
  // Slot and readiness come from different sources and may disagree: a loaded ad under SECONDARY
  // dumps slot "ready" with ready false.
  return {{"slot", SlotName(slot_)},
          {"type", AdsTypeName(currentAdsType)},
          {"ready", IsRewardedAdReady()}};
}

}  // namespace game
