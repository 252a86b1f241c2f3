/*
 * Does the wall-clock arithmetic for timers that go on while the app is closed, and turns a wait
 * into text. The functions keep no state of their own: the caller holds the reference time and the
 * flag that limits clock warnings to one. A caller first bounds the clock reading with ClampNow,
 * then the saved reference with ClampFuture, and only then lets CatchUp turn the gap between them
 * into units and a remaining wait.
 */
#include "game/managers/RecoveryClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"

namespace game::RecoveryClock {
namespace {

constexpr int64_t MS_PER_SECOND = 1000;
constexpr int64_t MS_PER_HOUR = 3600 * MS_PER_SECOND;
// Far beyond any countdown the timers can produce; keeps the integer conversion defined.
constexpr double MAX_MS = 1e15;
constexpr char HOURS_FORMAT[] = "%d hour%s";
constexpr const char* PLURAL_SUFFIX = "s";

std::string TwoDigits(int64_t value) {
  char digits[24];
  std::snprintf(digits, sizeof(digits), "%02lld", static_cast<long long>(value));
  return digits;
}

// Rounding comes before the split into minutes and seconds, so 59.9996 s becomes 60000 ms and
// reads 01:00, while 59.9994 s stays 00:59.
int64_t WholeMilliseconds(double seconds) {
  const double ms = std::round(seconds * 1000.0);
  if (!(ms > 0.0)) return 0;  // also NaN
  return static_cast<int64_t>(std::min(ms, MAX_MS));
}

}  // namespace

int WholeHours(double seconds) {
  const float hours = static_cast<float>(static_cast<double>(WholeMilliseconds(seconds)) /
                                         static_cast<double>(MS_PER_HOUR));
  const float below = std::floor(hours);
  const float fraction = hours - below;
  float rounded = below;
  // An exact half goes to the even neighbour: 5400 s is 1.5 hours and gives 2, and 9000 s is 2.5
  // hours and also gives 2.
  if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) rounded += 1.0f;
  return static_cast<int>(rounded);
}

std::string CountdownText(double seconds, bool simpleHourFormat) {
  const int64_t ms = WholeMilliseconds(seconds);
  const int64_t whole = ms / MS_PER_SECOND;
  // Tests the rounded value, so 3599.9996 s already takes the hour format.
  if (ms >= MS_PER_HOUR) {
    if (simpleHourFormat) {
      const int hours = WholeHours(seconds);
      char text[48];
      std::snprintf(text, sizeof text, HOURS_FORMAT, hours, hours == 1 ? "" : PLURAL_SUFFIX);
      return text;
    }
    return TwoDigits(whole / 3600) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
  }
  return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

std::optional<int64_t> ReadTime(const engine::KeyValueStore& store, const char* key) {
  if (!store.HasKey(key)) return std::nullopt;
  const std::string text = store.GetString(key);
  std::optional<int64_t> ticks = engine::Ticks::FromText(text);
  if (!ticks) {
    engine::Log::Warning(engine::Concat("saved time \"", key, "\" holds \"", text,
                                        "\", which is not a tick count; it is ignored"));
  }
  return ticks;
}

int64_t ClampNow(int64_t now, bool& warned) {
  const int64_t clamped = std::clamp<int64_t>(now, 0, engine::Ticks::MAX_VALUE);
  if (clamped != now && !warned) {
    warned = true;
    engine::Log::Warning(engine::Concat("the wall clock reads ", now,
                                        " ticks, outside the calendar; using ", clamped));
  }
  return clamped;
}

int64_t ClampFuture(int64_t reference, int64_t now, double periodMinutes, std::string_view what,
                    bool& warned) {
  // A negative period counts as zero, which keeps the limit from falling before now.
  const int64_t period = engine::Ticks::FromSeconds(std::max(periodMinutes, 0.0) * 60.0);
  // now and period are both within [0, MAX_VALUE], so the sum cannot overflow.
  const int64_t latest = now + period;
  // Only the far future is cut: with a 30-minute period, a reference 45 minutes ahead moves to 30,
  // while one 20 minutes ahead or in the past is kept.
  if (reference <= latest) return reference;
  if (!warned) {
    warned = true;
    engine::Log::Warning(engine::Concat(what, " lies ", engine::Ticks::ToMinutes(reference - now),
                                        " minutes ahead of the clock; the clock was set back, so "
                                        "it is moved to ",
                                        periodMinutes, " minutes from now"));
  }
  return latest;
}

// Example: count 2, cap 5, 30 minutes a unit and 75 minutes gone grant 2 units. The count becomes
// 4, the reference lies 15 minutes before now, and 15 minutes remain. A reference 10 minutes ahead
// of now makes the elapsed time negative, so nothing is granted and the wait is 40 minutes.
CatchUpResult CatchUp(int count, int cap, int64_t referenceTime, int64_t now,
                      double minutesToRecover) {
  CatchUpResult result{count, referenceTime, 0.0};
  if (count >= cap) return result;
  double elapsed = engine::Ticks::ToMinutes(now - referenceTime);
  // Widened before subtracting, so a large cap and a negative count cannot overflow.
  const int64_t missing = int64_t{cap} - count;
  // Counted rather than looped, so a huge gap or a huge cap costs nothing.
  int64_t granted = 0;
  // Without a positive period the division below has no meaning; the stock is filled at once.
  if (minutesToRecover <= 0.0) {
    granted = missing;
  } else if (elapsed >= minutesToRecover) {
    // The limit is applied while still in floating point, so the value converted never exceeds the
    // missing units.
    granted = static_cast<int64_t>(
        std::min(std::floor(elapsed / minutesToRecover), static_cast<double>(missing)));
    elapsed -= static_cast<double>(granted) * minutesToRecover;
  }
  if (granted > 0) {
    result.count = static_cast<int>(count + granted);
    result.referenceTime = now;
    // Below the cap the part of the period already waited stays in the saved reference, so a
    // restart goes on counting from there instead of starting the period again.
    if (result.count < cap) result.referenceTime = now - engine::Ticks::FromSeconds(elapsed * 60.0);
  }
  if (result.count < cap) result.minutesToNext = minutesToRecover - elapsed;
  return result;
}

void Flush(engine::KeyValueStore& store) {
  engine::Status flushed = store.Flush();
  if (!flushed) engine::Log::Error(std::string(FLUSH_FAILED_PREFIX) + flushed.message());
}

}  // namespace game::RecoveryClock
