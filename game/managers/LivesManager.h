#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "game/managers/RegeneratingStock.h"
#include "game/managers/TimerEvent.h"

namespace game {

// The player's lives: a stock under a cap that regains one life every MinutesToRecover while
// below it (also while the app is closed), periods of unlimited lives, and the two texts the
// home page and the store show. Wall-clock times are 100 ns ticks since 0001-01-01; the
// countdowns themselves run on frame time and are measured again from the clock whenever the
// app starts or comes back from the background.
class LivesManager : public engine::Component {
 public:
  static constexpr const char* MAX_LIVES_KEY = "MaxLives";
  static constexpr const char* LIVES_KEY = "Lives";
  static constexpr const char* RECOVERY_TIME_KEY = "LivesRecoveryTime";
  static constexpr const char* INFINITE_START_KEY = "InfiniteLivesStartTime";
  static constexpr const char* INFINITE_MINUTES_KEY = "InfiniteLivesMinutes";
  // The counter while lives are unlimited; plain letters, so every font has them.
  static constexpr const char* INFINITE_LIVES_TEXT = "Inf";
  // The earliest date-time: no unlimited period.
  static constexpr int64_t NO_TIME = 0;

  LivesManager();

 private:
  // Declared first: the names below refer into it.
  RegeneratingStock stock_{
      *this, {MAX_LIVES_KEY, LIVES_KEY, RECOVERY_TIME_KEY}, "the lives' recovery time", 5};

 public:
  // Settings.
  int DefaultMaxLives = 5;
  double& MinutesToRecover = stock_.minutesToRecover;
  std::string& CustomFullLivesText = stock_.fullText;
  bool& SimpleHourFormat = stock_.simpleHourFormat;

  // State, mostly the stock's under the names the views, the dump and tests read.
  int& lives = stock_.count;
  double& secondsToNextLife = stock_.secondsToNext;
  int64_t infiniteLivesStartTime = NO_TIME;
  int infiniteLivesMinutes = 0;
  double infiniteLivesSeconds = 0.0;
  bool& isTicking = stock_.isTicking;

  // The count or the unlimited state changed.
  TimerEvent& OnLivesChanged = stock_.onCountChanged;
  // The countdown text may have changed.
  TimerEvent& OnRecoveryTimeChanged = stock_.onRecoveryTimeChanged;

  int MaxLives() const { return stock_.Cap(); }

  // False when no life is left; true without any change while lives are unlimited.
  bool UseLife();
  void AddLife();
  void FillLives();
  // Whether raising the cap also fills the stock up to it.
  enum class Refill { NO, YES };
  void AddMaxLives(int count, Refill refill);
  void AddInfiniteLives(int minutes);
  void ResetLivesData();
  bool HasInfiniteLives() const { return infiniteLivesSeconds > 0.0; }
  bool IsLivesFull() const { return stock_.IsFull(); }
  // Seconds of the unlimited period left by the wall clock.
  double GetInfiniteLivesRemaining() const;

  std::string GetLivesText() const;
  std::string GetRecoveryTimeText() const;

  void LoadLives();
  void RecalculateLives();
  void TickLives(float deltaTime);
  void SaveLives() { stock_.Save(); }

  nlohmann::json DumpState() const;

 protected:
  void Awake() override { LoadLives(); }
  void Start() override { RecalculateLives(); }
  void Update(float deltaTime) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override { SaveLives(); }
};

}  // namespace game
