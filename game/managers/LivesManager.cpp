#include "game/managers/LivesManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"
#include "game/managers/RecoveryClock.h"
#include "game/managers/SaveLimits.h"

namespace game {

LivesManager::LivesManager() {
  stock_.saveAlso = [this](engine::KeyValueStore& store) {
    store.SetString(INFINITE_START_KEY, engine::Ticks::ToText(infiniteLivesStartTime));
    store.SetInt(INFINITE_MINUTES_KEY, infiniteLivesMinutes);
  };
}

void LivesManager::LoadLives() {
  const engine::KeyValueStore& store = *GetServices().store;
  infiniteLivesSeconds = 0.0;
  // A cap below one would lock the player out for good; such a save gets the default back.
  int maxLives = SaveLimits::ReadInt(store, MAX_LIVES_KEY).value_or(DefaultMaxLives);
  if (maxLives < 1) {
    engine::Log::Warning(engine::Concat("save key ", MAX_LIVES_KEY, " holds ", maxLives,
                                        ", below 1; read as ", DefaultMaxLives));
    maxLives = DefaultMaxLives;
  }
  maxLives = SaveLimits::Clamp(MAX_LIVES_KEY, maxLives, 1, SaveLimits::MAX_LIVES);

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
  stock_.Load(maxLives);
}

double LivesManager::GetInfiniteLivesRemaining() const {
  const double elapsed = engine::Ticks::ToMinutes(stock_.Now() - infiniteLivesStartTime);
  if (elapsed < infiniteLivesMinutes) return (infiniteLivesMinutes - elapsed) * 60.0;
  return 0.0;
}

void LivesManager::RecalculateLives() {
  if (infiniteLivesMinutes > 0) {
    infiniteLivesStartTime =
        RecoveryClock::ClampFuture(infiniteLivesStartTime, stock_.Now(), infiniteLivesMinutes,
                                   "the start of the unlimited lives", stock_.ClockWarned());
  }
  infiniteLivesSeconds = GetInfiniteLivesRemaining();
  if (!HasInfiniteLives()) {
    infiniteLivesSeconds = 0.0;
    stock_.CatchUp();
  }
  stock_.StartTicking();
}

void LivesManager::Update(float deltaTime) {
  if (isTicking) TickLives(deltaTime);
}

void LivesManager::TickLives(float deltaTime) {
  if (!HasInfiniteLives()) {
    stock_.Tick(deltaTime);
    return;
  }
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
}

void LivesManager::OnApplicationPause(bool paused) {
  if (stock_.OnApplicationPause(paused)) RecalculateLives();
}

bool LivesManager::UseLife() { return HasInfiniteLives() || stock_.Use(); }

void LivesManager::AddLife() {
  if (!HasInfiniteLives()) stock_.Add();
}

void LivesManager::FillLives() {
  if (!HasInfiniteLives()) stock_.Fill();
}

void LivesManager::AddMaxLives(int count, Refill refill) {
  // A full stock starts counting towards the new room at once.
  if (IsLivesFull() && !HasInfiniteLives()) stock_.RestartCountdown();
  stock_.SetCap(MaxLives() + count);
  if (refill == Refill::YES) {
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
    infiniteLivesStartTime = stock_.Now();
    // A period that ran out by the wall clock keeps its minutes until now; the new period
    // must not inherit them, or the next recalculation would stretch it.
    infiniteLivesMinutes = 0;
    infiniteLivesSeconds = 0.0;
  }
  infiniteLivesMinutes += minutes;
  infiniteLivesSeconds += minutes * 60.0;
  stock_.RaiseEvents();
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

std::string LivesManager::GetLivesText() const {
  return HasInfiniteLives() ? INFINITE_LIVES_TEXT : std::to_string(lives);
}

std::string LivesManager::GetRecoveryTimeText() const {
  if (!HasInfiniteLives()) return stock_.RecoveryTimeText();
  return RecoveryClock::CountdownText(infiniteLivesSeconds, SimpleHourFormat);
}

nlohmann::json LivesManager::DumpState() const {
  return {{"lives", lives},
          {"MaxLives", MaxLives()},
          {"secondsToNextLife", secondsToNextLife},
          {"infiniteLivesSeconds", infiniteLivesSeconds},
          {"livesText", GetLivesText()},
          {"recoveryTimeText", GetRecoveryTimeText()}};
}

}  // namespace game
