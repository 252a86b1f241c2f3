#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "game/managers/RecoveryClock.h"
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

  // Settings.
  int DefaultMaxLives = 5;
  double MinutesToRecover = 30.0;
  std::string CustomFullLivesText = RecoveryClock::DEFAULT_FULL_TEXT;
  bool SimpleHourFormat = false;

  // State. Only the cap has a private setter; the rest is read by views, the dump and tests.
  int lives = 5;
  int64_t livesRecoveryTime = NO_TIME;
  double secondsToNextLife = 0.0;
  int64_t infiniteLivesStartTime = NO_TIME;
  int infiniteLivesMinutes = 0;
  double infiniteLivesSeconds = 0.0;
  bool isTicking = false;
  bool wasPaused = false;

  TimerEvent OnLivesChanged;         // the count or the unlimited state changed
  TimerEvent OnRecoveryTimeChanged;  // the countdown text may have changed

  int MaxLives() const { return maxLives_; }

  // False when no life is left; true without any change while lives are unlimited.
  bool UseLife();
  void AddLife();
  void FillLives();
  void AddMaxLives(int count, bool refill);
  void AddInfiniteLives(int minutes);
  void ResetLivesData();
  bool HasInfiniteLives() const { return infiniteLivesSeconds > 0.0; }
  bool IsLivesFull() const { return lives >= maxLives_; }
  // Seconds of the unlimited period left by the wall clock.
  double GetInfiniteLivesRemaining() const;

  std::string GetLivesText() const;
  std::string GetRecoveryTimeText() const;

  void LoadLives();
  void RecalculateLives();
  void TickLives(float deltaTime);
  void SaveLives();

  nlohmann::json DumpState() const;

 protected:
  void Awake() override { LoadLives(); }
  void Start() override { RecalculateLives(); }
  void Update(float deltaTime) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override { SaveLives(); }

 private:
  // Minutes to the next life; grants what the wall clock owes and saves.
  double CatchUpLives();
  void StartRecoveryCountdown();
  void ResetRecoveryCountdown();
  void RaiseLivesEvents();
  int64_t Now() const;

  int maxLives_ = 5;
  mutable bool clockWarned_ = false;
};

}  // namespace game
