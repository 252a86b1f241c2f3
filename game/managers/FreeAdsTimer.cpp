#include "game/managers/FreeAdsTimer.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"
#include "game/managers/SaveLimits.h"

namespace game {

namespace {
// Far above any authored allowance, and far from overflowing when counted up.
constexpr int MAX_SAVED_FREE_ADS = 9999;
}  // namespace

int64_t FreeAdsTimer::Now() const {
  return RecoveryClock::ClampNow(GetServices().clock->NowTicks(), clockWarned_);
}

void FreeAdsTimer::LoadFreeAds() {
  const engine::KeyValueStore& store = *GetServices().store;
  maxFreeAds_ =
      SaveLimits::ReadIntWithin(store, MAX_FREE_ADS_KEY, 0, MAX_SAVED_FREE_ADS, DefaultFreeAds);
  if (store.HasKey(FREE_ADS_NUMBER_KEY) && store.HasKey(RECOVERY_TIME_KEY)) {
    freeAdsNumber = SaveLimits::ReadIntWithin(store, FREE_ADS_NUMBER_KEY, 0, INT_MAX, 0);
    // An unreadable recovery time restarts the period now; the saved number is kept.
    freeAdsRecoveryTime = RecoveryClock::ReadTime(store, RECOVERY_TIME_KEY).value_or(Now());
  } else {
    freeAdsNumber = maxFreeAds_;
    freeAdsRecoveryTime = Now();
  }
  if (freeAdsNumber > maxFreeAds_) {
    freeAdsNumber = maxFreeAds_;
    ResetRecoveryCountdown();
    RaiseFreeAdsEvents();
  }
}

double FreeAdsTimer::CatchUpFreeAds() {
  const int64_t now = Now();
  if (freeAdsNumber < maxFreeAds_) {
    freeAdsRecoveryTime = RecoveryClock::ClampFuture(freeAdsRecoveryTime, now, MinutesToRecover,
                                                     "the free ads' recovery time", clockWarned_);
  }
  RecoveryClock::CatchUpResult caught = RecoveryClock::CatchUp(
      freeAdsNumber, maxFreeAds_, freeAdsRecoveryTime, now, MinutesToRecover);
  freeAdsNumber = caught.count;
  freeAdsRecoveryTime = caught.referenceTime;
  SaveFreeAds();
  return caught.minutesToNext;
}

void FreeAdsTimer::RecalculateFreeAds() {
  secondsToNextFreeAd = CatchUpFreeAds() * 60.0;
  isTicking = true;
  RaiseFreeAdsEvents();
}

void FreeAdsTimer::Update(float deltaTime) {
  if (isTicking) TickFreeAds(deltaTime);
}

void FreeAdsTimer::TickFreeAds(float deltaTime) {
  if (freeAdsNumber >= maxFreeAds_) return;
  if (secondsToNextFreeAd > 0.0) {
    secondsToNextFreeAd -= deltaTime;
    OnRecoveryTimeChanged.Invoke();
    return;
  }
  AddFreeAd();
  OnLivesChanged.Invoke();
  if (freeAdsNumber < maxFreeAds_) {
    StartRecoveryCountdown();
  } else {
    ResetRecoveryCountdown();
  }
}

void FreeAdsTimer::OnApplicationPause(bool paused) {
  if (paused) {
    wasPaused = true;
    isTicking = false;
    return;
  }
  if (!wasPaused) return;
  wasPaused = false;
  RecalculateFreeAds();
}

bool FreeAdsTimer::UseFreeAd() {
  if (freeAdsNumber <= 0) return false;
  if (freeAdsNumber >= maxFreeAds_) {
    freeAdsRecoveryTime = Now();
    StartRecoveryCountdown();
  }
  --freeAdsNumber;
  OnLivesChanged.Invoke();
  SaveFreeAds();
  return true;
}

void FreeAdsTimer::AddFreeAd() {
  if (freeAdsNumber >= maxFreeAds_) return;
  ++freeAdsNumber;
  freeAdsRecoveryTime = Now();
  SaveFreeAds();
  RaiseFreeAdsEvents();
}

void FreeAdsTimer::FillFreeAds() {
  freeAdsNumber = maxFreeAds_;
  ResetRecoveryCountdown();
  RaiseFreeAdsEvents();
}

void FreeAdsTimer::SaveFreeAds() {
  engine::KeyValueStore& store = *GetServices().store;
  engine::StoreTransaction saving(store);
  store.SetInt(MAX_FREE_ADS_KEY, maxFreeAds_);
  store.SetInt(FREE_ADS_NUMBER_KEY, freeAdsNumber);
  store.SetString(RECOVERY_TIME_KEY, engine::Ticks::ToText(freeAdsRecoveryTime));
  saving.Commit();
  RecoveryClock::Flush(store);
}

void FreeAdsTimer::StartRecoveryCountdown() {
  secondsToNextFreeAd = MinutesToRecover * 60.0;
  OnRecoveryTimeChanged.Invoke();
}

void FreeAdsTimer::ResetRecoveryCountdown() {
  secondsToNextFreeAd = 0.0;
  OnRecoveryTimeChanged.Invoke();
}

void FreeAdsTimer::RaiseFreeAdsEvents() {
  OnRecoveryTimeChanged.Invoke();
  OnLivesChanged.Invoke();
}

std::string FreeAdsTimer::GetRecoveryTimeText() const {
  if (IsFreeAdsFull() && !CustomFullLivesText.empty()) return CustomFullLivesText;
  return RecoveryClock::CountdownText(secondsToNextFreeAd, SimpleHourFormat);
}

nlohmann::json FreeAdsTimer::DumpState() const {
  return {{"freeAdsNumber", freeAdsNumber},
          {"MaxFreeAds", maxFreeAds_},
          {"secondsToNextFreeAd", secondsToNextFreeAd},
          {"freeAdsText", GetFreeAdsText()},
          {"recoveryTimeText", GetRecoveryTimeText()}};
}

}  // namespace game
