/*
 * Connects the component's life cycle to the regenerating stock that does the counting. Awake
 * loads the saved state, Start catches up and starts the ticking, and Update then passes frame
 * time on while the stock is ticking.
 */
#include "game/managers/FreeAdsTimer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "game/managers/SaveLimits.h"

namespace game {

namespace {
// Far above any authored allowance, and far from overflowing when counted up.
constexpr int MAX_SAVED_FREE_ADS = 9999;
}  // namespace

void FreeAdsTimer::LoadFreeAds() {
  // DefaultFreeAds is the fallback for the saved cap and is read during Awake, so changing it
  // later has no effect until another load.
  stock_.Load(SaveLimits::ReadIntWithin(*GetServices().store, MAX_FREE_ADS_KEY, 0,
                                        MAX_SAVED_FREE_ADS, DefaultFreeAds));
}

void FreeAdsTimer::RecalculateFreeAds() {
  stock_.CatchUp();
  stock_.StartTicking();
}

void FreeAdsTimer::Update(float deltaTime) {
  if (stock_.isTicking) TickFreeAds(deltaTime);
}

void FreeAdsTimer::OnApplicationPause(bool paused) {
  if (stock_.OnApplicationPause(paused)) RecalculateFreeAds();
}

nlohmann::json FreeAdsTimer::DumpState() const {
  return {{"freeAdsNumber", freeAdsNumber},
          {"MaxFreeAds", MaxFreeAds()},
          {"secondsToNextFreeAd", stock_.secondsToNext},
          {"freeAdsText", GetFreeAdsText()},
          {"recoveryTimeText", GetRecoveryTimeText()}};
}

}  // namespace game
