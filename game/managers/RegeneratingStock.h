#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/managers/RecoveryClock.h"
#include "game/managers/TimerEvent.h"

namespace engine {
class Component;
class KeyValueStore;
}  // namespace engine

namespace game {

// A count under a cap that regains one unit every minutesToRecover while below it, also while
// the app is closed: what the lives and the free-ad allowance both are. The countdown runs on
// frame time and is measured again from the wall clock when the app starts or comes back from
// the background. The owner component supplies the services (the store and the clock) and
// decides when each step runs; the stock saves itself under its three keys.
class RegeneratingStock {
 public:
  struct Keys {
    const char* cap;
    const char* count;
    const char* recoveryTime;
  };

  // what names the recovery time in the warning about a clock set far back.
  RegeneratingStock(const engine::Component& owner, Keys keys, const char* what, int cap);

  // Settings.
  double minutesToRecover = 30.0;
  std::string fullText = RecoveryClock::DEFAULT_FULL_TEXT;
  bool simpleHourFormat = false;

  // State.
  int count;
  int64_t recoveryTime = 0;  // wall-clock ticks the current period is counted from
  double secondsToNext = 0.0;
  bool isTicking = false;
  bool wasPaused = false;

  TimerEvent onCountChanged;
  TimerEvent onRecoveryTimeChanged;  // the countdown text may have changed

  // Further values the owner keeps in the same save transaction as the stock's own keys.
  std::function<void(engine::KeyValueStore&)> saveAlso;

  int Cap() const { return cap_; }
  // Saves nothing and raises no event: the owner decides what follows a new cap.
  void SetCap(int cap) { cap_ = cap; }
  bool IsFull() const { return count >= cap_; }

  // The count and its recovery time from the save under the given cap (read by the owner, whose
  // rules for it differ). A count saved above the cap is cut to it.
  void Load(int cap);
  void Save();

  // Grants what the wall clock owes, sets the countdown from it and saves.
  void CatchUp();
  // Lets the frame countdown run and tells the listeners.
  void StartTicking();
  // One frame of the countdown; a unit is granted on the frame after it reaches zero.
  void Tick(float deltaTime);
  // Stops the countdown in the background; true when the app comes back from it, when the
  // owner must catch up again.
  bool OnApplicationPause(bool paused);

  // False when none is left. Taking one from a full stock starts the period now.
  bool Use();
  // One more, up to the cap; the period starts again now.
  void Add();
  void Fill();
  // The period starts now with a full countdown.
  void RestartCountdown();
  void RaiseEvents();

  // The full text (unless empty) while full, otherwise the countdown.
  std::string RecoveryTimeText() const;
  // The wall clock, kept inside the calendar the saves can hold.
  int64_t Now() const;
  // The one flag behind the clock warnings of the stock and its owner, so each warns once.
  bool& ClockWarned() const { return clockWarned_; }

 private:
  void StartCountdown();
  void ResetCountdown();

  const engine::Component& owner_;
  Keys keys_;
  const char* what_;
  int cap_;
  mutable bool clockWarned_ = false;
};

}  // namespace game
