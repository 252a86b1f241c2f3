/*
 * Keeps a count that regains one unit per period up to a cap, using two measures of the wait: a
 * countdown on frame time, and a wall-clock reference that is saved. Load restores the count and
 * the reference, CatchUp grants what the time away earned and sets the countdown from the clock,
 * and StartTicking marks the stock as running. From then on Tick works the countdown down, while
 * Use and Add save their change and raise the events.
 */
#include "game/managers/RegeneratingStock.h"

#include <climits>

#include "engine/core/Component.h"
#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"
#include "game/managers/SaveLimits.h"

namespace game {

RegeneratingStock::RegeneratingStock(const engine::Component& owner, Keys keys, const char* what,
                                     int cap)
    : count(cap), owner_(owner), keys_(keys), what_(what), cap_(cap) {}

int64_t RegeneratingStock::Now() const {
  return RecoveryClock::ClampNow(owner_.GetServices().clock->NowTicks(), clockWarned_);
}

void RegeneratingStock::Load(int cap) {
  const engine::KeyValueStore& store = *owner_.GetServices().store;
  cap_ = cap;
  if (store.HasKey(keys_.count) && store.HasKey(keys_.recoveryTime)) {
    // Above the cap is a full count (cut below); below zero is none.
    count = SaveLimits::ReadIntWithin(store, keys_.count, 0, INT_MAX, 0);
    // An unreadable recovery time restarts the period now; the saved count is kept.
    recoveryTime = RecoveryClock::ReadTime(store, keys_.recoveryTime).value_or(Now());
  } else {
    count = cap_;
    recoveryTime = Now();
  }
  if (count > cap_) Fill();
}

void RegeneratingStock::Save() {
  engine::KeyValueStore& store = *owner_.GetServices().store;
  engine::StoreTransaction saving(store);
  store.SetInt(keys_.cap, cap_);
  store.SetInt(keys_.count, count);
  store.SetString(keys_.recoveryTime, engine::Ticks::ToText(recoveryTime));
  // The owner's extra values join the same transaction, so they are committed together with the
  // count and time they belong to.
  if (saveAlso) saveAlso(store);
  saving.Commit();
  RecoveryClock::Flush(store);
}

void RegeneratingStock::CatchUp() {
  const int64_t now = Now();
  if (count < cap_) {
    // Must come before the catch-up, or a reference far ahead of the clock would give an equally
    // long wait.
    recoveryTime =
        RecoveryClock::ClampFuture(recoveryTime, now, minutesToRecover, what_, clockWarned_);
  }
  const RecoveryClock::CatchUpResult caught =
      RecoveryClock::CatchUp(count, cap_, recoveryTime, now, minutesToRecover);
  count = caught.count;
  recoveryTime = caught.referenceTime;
  Save();
  secondsToNext = caught.minutesToNext * 60.0;
}

void RegeneratingStock::StartTicking() {
  isTicking = true;
  RaiseEvents();
}

void RegeneratingStock::Tick(float deltaTime) {
  if (count >= cap_) return;
  if (secondsToNext > 0.0) {
    secondsToNext -= deltaTime;
    onRecoveryTimeChanged.Invoke();
    // The unit arrives on the tick after the countdown runs out: 0.01 s less a 0.016 s frame ends
    // below zero here, and the next call adds the unit.
    return;
  }
  Add();
  onCountChanged.Invoke();
  if (count < cap_) {
    StartCountdown();
  } else {
    ResetCountdown();
  }
}

// True only for a resume that follows a pause. Ticking stays off until the caller has caught up
// and calls StartTicking.
bool RegeneratingStock::OnApplicationPause(bool paused) {
  if (paused) {
    wasPaused = true;
    isTicking = false;
    return false;
  }
  if (!wasPaused) return false;
  wasPaused = false;
  return true;
}

bool RegeneratingStock::Use() {
  if (count <= 0) return false;
  // A full stock has no wait running and its reference may be old; kept, it would let the next
  // catch-up hand the unit straight back. Below the cap the running wait goes on untouched.
  if (count >= cap_) RestartCountdown();
  --count;
  onCountChanged.Invoke();
  Save();
  return true;
}

void RegeneratingStock::Add() {
  if (count >= cap_) return;
  ++count;
  recoveryTime = Now();
  Save();
  RaiseEvents();
}

void RegeneratingStock::Fill() {
  count = cap_;
  ResetCountdown();
  RaiseEvents();
}

void RegeneratingStock::RestartCountdown() {
  recoveryTime = Now();
  StartCountdown();
}

void RegeneratingStock::StartCountdown() {
  secondsToNext = minutesToRecover * 60.0;
  onRecoveryTimeChanged.Invoke();
}

void RegeneratingStock::ResetCountdown() {
  secondsToNext = 0.0;
  onRecoveryTimeChanged.Invoke();
}

void RegeneratingStock::RaiseEvents() {
  onRecoveryTimeChanged.Invoke();
  onCountChanged.Invoke();
}

std::string RegeneratingStock::RecoveryTimeText() const {
  if (IsFull() && !fullText.empty()) return fullText;
  return RecoveryClock::CountdownText(secondsToNext, simpleHourFormat);
}

}  // namespace game
