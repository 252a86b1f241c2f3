#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Local wall-clock time as 100 ns ticks since 0001-01-01 00:00 (proleptic Gregorian).
namespace Ticks {
constexpr int64_t PER_SECOND = 10'000'000;
constexpr int64_t PER_MINUTE = 60 * PER_SECOND;
constexpr int64_t PER_HOUR = 60 * PER_MINUTE;
constexpr int64_t PER_DAY = 24 * PER_HOUR;
// Largest tick value: 9999-12-31 23:59:59.9999999.
constexpr int64_t MAX_VALUE = 3155378975999999999LL;

struct Civil {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int64_t subSecondTicks = 0;
};

int64_t FromCivil(const Civil& civil);
Civil ToCivil(int64_t ticks);
// Decimal text of the tick count, as stored in saves.
std::string ToText(int64_t ticks);
// Parses decimal tick text; empty when the text is not a whole number within [0, MAX_VALUE].
std::optional<int64_t> FromText(std::string_view text);
double ToMinutes(int64_t ticks);
int64_t FromSeconds(double seconds);
}  // namespace Ticks

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t NowTicks() const = 0;
};

// The device's local time. The only place in the codebase that reads the system clock.
class SystemClock final : public WallClock {
 public:
  int64_t NowTicks() const override;
};

// A clock for tests and scripts that moves only when told, forward or back.
class FakeClock final : public WallClock {
 public:
  explicit FakeClock(int64_t startTicks);
  int64_t NowTicks() const override { return now_; }
  void Set(int64_t ticks) { now_ = ticks; }
  void Advance(int64_t ticks) { now_ += ticks; }
  void AdvanceMinutes(double minutes);

 private:
  int64_t now_;
};

}  // namespace engine
