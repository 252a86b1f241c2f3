#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "game/managers/RecoveryClock.h"
#include "game/managers/TimerEvent.h"

namespace game {

// How often the store's free-coins offer can be taken: a number of free ads under a cap that
// regains one every MinutesToRecover while below it, also while the app is closed. Works like
// the lives without the unlimited periods.
class FreeAdsTimer : public engine::Component {
 public:
  static constexpr const char* MAX_FREE_ADS_KEY = "MaxFreeAds";
  static constexpr const char* FREE_ADS_NUMBER_KEY = "FreeAdsNumber";
  static constexpr const char* RECOVERY_TIME_KEY = "FreeAdsRecoveryTime";

  // Settings.
  int DefaultFreeAds = 10;
  double MinutesToRecover = 30.0;
  std::string CustomFullLivesText = RecoveryClock::DEFAULT_FULL_TEXT;
  bool SimpleHourFormat = false;

  // State.
  int freeAdsNumber = 10;
  int64_t freeAdsRecoveryTime = 0;
  double secondsToNextFreeAd = 0.0;
  bool isTicking = false;
  bool wasPaused = false;

  TimerEvent OnLivesChanged;         // the number changed
  TimerEvent OnRecoveryTimeChanged;  // the countdown text may have changed

  int MaxFreeAds() const { return maxFreeAds_; }

  // False when none is left.
  bool UseFreeAd();
  void AddFreeAd();
  void FillFreeAds();
  bool IsFreeAdsFull() const { return freeAdsNumber >= maxFreeAds_; }
  std::string GetFreeAdsText() const { return std::to_string(freeAdsNumber); }
  std::string GetRecoveryTimeText() const;

  void LoadFreeAds();
  void RecalculateFreeAds();
  void TickFreeAds(float deltaTime);
  void SaveFreeAds();

  nlohmann::json DumpState() const;

 protected:
  void Awake() override { LoadFreeAds(); }
  void Start() override { RecalculateFreeAds(); }
  void Update(float deltaTime) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override { SaveFreeAds(); }

 private:
  // Minutes to the next free ad; grants what the wall clock owes and saves.
  double CatchUpFreeAds();
  void StartRecoveryCountdown();
  void ResetRecoveryCountdown();
  void RaiseFreeAdsEvents();
  int64_t Now() const;

  int maxFreeAds_ = 10;
  mutable bool clockWarned_ = false;
};

}  // namespace game
