#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "game/managers/RegeneratingStock.h"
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

 private:
  // Declared first: the names below refer into it.
  RegeneratingStock stock_{*this,
                           {MAX_FREE_ADS_KEY, FREE_ADS_NUMBER_KEY, RECOVERY_TIME_KEY},
                           "the free ads' recovery time",
                           10};

 public:
  // Settings.
  int DefaultFreeAds = 10;
  double& MinutesToRecover = stock_.minutesToRecover;
  std::string& CustomFullLivesText = stock_.fullText;
  bool& SimpleHourFormat = stock_.simpleHourFormat;

  // State.
  int& freeAdsNumber = stock_.count;

  TimerEvent& OnLivesChanged = stock_.onCountChanged;                // the number changed
  TimerEvent& OnRecoveryTimeChanged = stock_.onRecoveryTimeChanged;  // the countdown may have

  int MaxFreeAds() const { return stock_.Cap(); }

  // False when none is left.
  bool UseFreeAd() { return stock_.Use(); }
  void AddFreeAd() { stock_.Add(); }
  void FillFreeAds() { stock_.Fill(); }
  bool IsFreeAdsFull() const { return stock_.IsFull(); }
  std::string GetFreeAdsText() const { return std::to_string(freeAdsNumber); }
  std::string GetRecoveryTimeText() const { return stock_.RecoveryTimeText(); }

  void LoadFreeAds();
  void RecalculateFreeAds();
  void TickFreeAds(float deltaTime) { stock_.Tick(deltaTime); }
  void SaveFreeAds() { stock_.Save(); }

  nlohmann::json DumpState() const;

 protected:
  void Awake() override { LoadFreeAds(); }
  void Start() override { RecalculateFreeAds(); }
  void Update(float deltaTime) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override { SaveFreeAds(); }
};

}  // namespace game
