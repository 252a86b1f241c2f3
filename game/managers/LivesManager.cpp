#include "game/managers/LivesManager.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"
#include "game/managers/RecoveryClock.h"
#include "game/managers/SaveLimits.h"

namespace game {

int64_t LivesManager::Now() const {
  return RecoveryClock::ClampNow(GetServices().clock->NowTicks(), clockWarned_);
}

void LivesManager::LoadLives() {
  const engine::KeyValueStore& store = *GetServices().store;
  infiniteLivesSeconds = 0.0;
  // A cap below one would lock the player out for good; such a save gets the default back.
  maxLives_ = SaveLimits::ReadInt(store, MAX_LIVES_KEY).value_or(DefaultMaxLives);
  if (maxLives_ < 1) {
    engine::Log::Warning(engine::Concat("save key ", MAX_LIVES_KEY, " holds ", maxLives_,
                                        ", below 1; read as ", DefaultMaxLives));
    maxLives_ = DefaultMaxLives;
  }
  maxLives_ = SaveLimits::Clamp(MAX_LIVES_KEY, maxLives_, 1, SaveLimits::MAX_LIVES);

  infiniteLivesMinutes = 0;
  infiniteLivesStartTime = NO_TIME;
  if (store.HasKey(INFINITE_START_KEY) && store.HasKey(INFINITE_MINUTES_KEY)) {
    // An unreadable start counts as no period at all rather than a fresh one from now.
    if (auto start = RecoveryClock::ReadTime(store, INFINITE_START_KEY)) {
      infiniteLivesStartTime = *start;
      infiniteLivesMinutes = SaveLimits::ReadIntWithin(store, INFINITE_MINUTES_KEY, 0,
                                                       SaveLimits::MAX_INFINITE_MINUTES, 0);
    }
  }

  if (store.HasKey(LIVES_KEY) && store.HasKey(RECOVERY_TIME_KEY)) {
    // Above the cap is a full count (filled below); below zero is none.
    lives = SaveLimits::ReadIntWithin(store, LIVES_KEY, 0, INT_MAX, 0);
    // An unreadable recovery time restarts the period now; the saved count is kept.
    livesRecoveryTime = RecoveryClock::ReadTime(store, RECOVERY_TIME_KEY).value_or(Now());
  } else {
    lives = maxLives_;
    livesRecoveryTime = Now();
  }
  if (lives > maxLives_) FillLives();
}

double LivesManager::GetInfiniteLivesRemaining() const {
  const double elapsed = engine::Ticks::ToMinutes(Now() - infiniteLivesStartTime);
  if (elapsed < infiniteLivesMinutes) return (infiniteLivesMinutes - elapsed) * 60.0;
  return 0.0;
}

double LivesManager::CatchUpLives() {
  const int64_t now = Now();
  if (lives < maxLives_) {
    livesRecoveryTime = RecoveryClock::ClampFuture(livesRecoveryTime, now, MinutesToRecover,
                                                   "the lives' recovery time", clockWarned_);
  }
  RecoveryClock::CatchUpResult caught =
      RecoveryClock::CatchUp(lives, maxLives_, livesRecoveryTime, now, MinutesToRecover);
  lives = caught.count;
  livesRecoveryTime = caught.referenceTime;
  SaveLives();
  return caught.minutesToNext;
}

void LivesManager::RecalculateLives() {
  if (infiniteLivesMinutes > 0) {
    infiniteLivesStartTime =
        RecoveryClock::ClampFuture(infiniteLivesStartTime, Now(), infiniteLivesMinutes,
                                   "the start of the unlimited lives", clockWarned_);
  }
  infiniteLivesSeconds = GetInfiniteLivesRemaining();
  if (!HasInfiniteLives()) {
    infiniteLivesSeconds = 0.0;
    secondsToNextLife = CatchUpLives() * 60.0;
  }
  isTicking = true;
  RaiseLivesEvents();
}

void LivesManager::Update(float deltaTime) {
  if (isTicking) TickLives(deltaTime);
}

void LivesManager::TickLives(float deltaTime) {
  if (HasInfiniteLives()) {
    infiniteLivesSeconds -= deltaTime;
    // Ending at exactly zero counts too: otherwise the counter would keep its unlimited text
    // and the spent period would stay saved.
    if (infiniteLivesSeconds <= 0.0) {
      infiniteLivesSeconds = 0.0;
      infiniteLivesMinutes = 0;
      infiniteLivesStartTime = NO_TIME;
      OnLivesChanged.Invoke();
    }
    OnRecoveryTimeChanged.Invoke();
    return;
  }
  if (lives >= maxLives_) return;
  if (secondsToNextLife > 0.0) {
    secondsToNextLife -= deltaTime;
    OnRecoveryTimeChanged.Invoke();
    return;
  }
  AddLife();
  OnLivesChanged.Invoke();
  if (lives < maxLives_) {
    StartRecoveryCountdown();
  } else {
    ResetRecoveryCountdown();
  }
}

void LivesManager::OnApplicationPause(bool paused) {
  if (paused) {
    wasPaused = true;
    isTicking = false;
    return;
  }
  if (!wasPaused) return;
  wasPaused = false;
  RecalculateLives();
}

bool LivesManager::UseLife() {
  if (HasInfiniteLives()) return true;
  if (lives <= 0) return false;
  if (lives >= maxLives_) {
    livesRecoveryTime = Now();
    StartRecoveryCountdown();
  }
  --lives;
  OnLivesChanged.Invoke();
  SaveLives();
  return true;
}

void LivesManager::AddLife() {
  if (lives >= maxLives_ || HasInfiniteLives()) return;
  ++lives;
  livesRecoveryTime = Now();
  SaveLives();
  RaiseLivesEvents();
}

void LivesManager::FillLives() {
  if (HasInfiniteLives()) return;
  lives = maxLives_;
  ResetRecoveryCountdown();
  RaiseLivesEvents();
}

void LivesManager::AddMaxLives(int count, bool refill) {
  if (lives < maxLives_ || HasInfiniteLives()) {
    maxLives_ += count;
  } else {
    livesRecoveryTime = Now();
    StartRecoveryCountdown();
    maxLives_ += count;
  }
  if (refill) {
    FillLives();
  } else {
    SaveLives();
  }
  RecalculateLives();
}

void LivesManager::AddInfiniteLives(int minutes) {
  if (minutes < 1) return;
  if (!HasInfiniteLives()) {
    FillLives();
    infiniteLivesStartTime = Now();
    // A period that ran out by the wall clock keeps its minutes until now; the new period
    // must not inherit them, or the next recalculation would stretch it.
    infiniteLivesMinutes = 0;
    infiniteLivesSeconds = 0.0;
  }
  infiniteLivesMinutes += minutes;
  infiniteLivesSeconds += minutes * 60.0;
  RaiseLivesEvents();
}

void LivesManager::ResetLivesData() {
  engine::KeyValueStore& store = *GetServices().store;
  engine::StoreTransaction saving(store);
  for (const char* key :
       {MAX_LIVES_KEY, LIVES_KEY, RECOVERY_TIME_KEY, INFINITE_START_KEY, INFINITE_MINUTES_KEY}) {
    store.DeleteKey(key);
  }
  LoadLives();
}

void LivesManager::SaveLives() {
  engine::KeyValueStore& store = *GetServices().store;
  engine::StoreTransaction saving(store);
  store.SetInt(MAX_LIVES_KEY, maxLives_);
  store.SetInt(LIVES_KEY, lives);
  store.SetString(RECOVERY_TIME_KEY, engine::Ticks::ToText(livesRecoveryTime));
  store.SetString(INFINITE_START_KEY, engine::Ticks::ToText(infiniteLivesStartTime));
  store.SetInt(INFINITE_MINUTES_KEY, infiniteLivesMinutes);
  saving.Commit();
  RecoveryClock::Flush(store);
}

void LivesManager::StartRecoveryCountdown() {
  secondsToNextLife = MinutesToRecover * 60.0;
  OnRecoveryTimeChanged.Invoke();
}

void LivesManager::ResetRecoveryCountdown() {
  secondsToNextLife = 0.0;
  OnRecoveryTimeChanged.Invoke();
}

void LivesManager::RaiseLivesEvents() {
  OnRecoveryTimeChanged.Invoke();
  OnLivesChanged.Invoke();
}

std::string LivesManager::GetLivesText() const {
  return HasInfiniteLives() ? INFINITE_LIVES_TEXT : std::to_string(lives);
}

std::string LivesManager::GetRecoveryTimeText() const {
  if (!HasInfiniteLives() && lives >= maxLives_ && !CustomFullLivesText.empty()) {
    return CustomFullLivesText;
  }
  return RecoveryClock::CountdownText(HasInfiniteLives() ? infiniteLivesSeconds : secondsToNextLife,
                                      SimpleHourFormat);
}

nlohmann::json LivesManager::DumpState() const {
  return {{"lives", lives},
          {"MaxLives", maxLives_},
          {"secondsToNextLife", secondsToNextLife},
          {"infiniteLivesSeconds", infiniteLivesSeconds},
          {"livesText", GetLivesText()},
          {"recoveryTimeText", GetRecoveryTimeText()}};
}

}  // namespace game
