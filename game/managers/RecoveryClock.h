#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace game {

// What the lives and the free-ad allowance share: reading saved wall-clock times, guarding
// against clocks that jumped, catching up on time that passed while the app was closed, the
// countdown text, and flushing the save.
namespace RecoveryClock {

inline constexpr const char* FLUSH_FAILED_PREFIX = "saving the timers failed: ";
inline constexpr const char* DEFAULT_FULL_TEXT = "Full";

// mm:ss under one hour; hh:mm:ss from one hour up (the hours keep counting past a day); with
// simpleHourFormat, from one hour up, whole hours ("1 hour", "2 hours"). Negative reads as 0.
std::string CountdownText(double seconds, bool simpleHourFormat);
// Whole hours of a countdown of at least one hour, rounded half to even in single precision.
int WholeHours(double seconds);

// A saved tick text; empty (with a warning naming the key and the text) when it cannot be
// parsed, and empty without a warning when the key was never written.
std::optional<int64_t> ReadTime(const engine::KeyValueStore& store, const char* key);

// The reading of the wall clock, kept inside the calendar the saves can hold.
int64_t ClampNow(int64_t now, bool& warned);
// A reference time more than one period ahead of now means the clock was set far back; it is
// pulled back to now + period so the wait stays bounded. Logs once per warned flag.
int64_t ClampFuture(int64_t reference, int64_t now, double periodMinutes, std::string_view what,
                    bool& warned);

// Regeneration over wall-clock time, one unit per minutesToRecover while below the cap. Units
// granted move the reference time on by whole periods (to now once the cap is reached), so the
// saved reference keeps the part of the next period already waited, as the countdown does.
struct CatchUpResult {
  int count = 0;
  int64_t referenceTime = 0;
  double minutesToNext = 0.0;  // 0 once the cap is reached
};
CatchUpResult CatchUp(int count, int cap, int64_t referenceTime, int64_t now,
                      double minutesToRecover);

// Flushes the store; a failure is logged with FLUSH_FAILED_PREFIX and not retried.
void Flush(engine::KeyValueStore& store);

}  // namespace RecoveryClock

}  // namespace game
