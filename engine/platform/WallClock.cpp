/*
 * Converts between calendar fields, tick counts and text, and supplies the real and the fake
 * clock. Calendar work goes through day numbers: FromCivil and ToCivil shift between days counted
 * from 1970 and days counted from year 1, and handle the time of day by plain arithmetic. Division
 * rounds down throughout the date code, so dates before either starting point work too.
 */
#include "engine/platform/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace Ticks {
namespace {

// Plain division rounds toward zero; this rounds down, so FloorDiv(-1, 400) is -1 and not 0.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years, March-based years so
// the leap day falls at the end).
constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  // January and February count as the last months of the year before.
  year -= month <= 2;
  const int64_t era = FloorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  // From March, month starts follow (153 * m + 2) / 5: 0, 31, 61, 92. The day is simply added, so
  // one outside the month carries over.
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, Civil& civil) {
  days += 719468;
  const int64_t era = FloorDiv(days, 146097);
  const int64_t dayOfEra = days - era * 146097;
  // Takes the leap days out before dividing by 365. On the era's last day, 146096, this gives
  // 145999 / 365 = 399; without the last term it would be 400.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  civil.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  civil.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  // Needs civil.month set first, as January and February belong to the next calendar year.
  civil.year = static_cast<int>(yearOfEra + era * 400 + (civil.month <= 2));
}

// 719162 days, from 0001-01-01 to 1970-01-01.
constexpr int64_t DAYS_BEFORE_YEAR_ONE = -DaysFromCivil(1, 1, 1);

int64_t RoundToTicks(double ticks) {
  if (std::isnan(ticks)) return 0;
  // Clamped so absurd inputs cannot overflow the conversion back to an integer.
  if (ticks >= static_cast<double>(MAX_VALUE)) return MAX_VALUE;
  if (ticks <= -static_cast<double>(MAX_VALUE)) return -MAX_VALUE;
  return static_cast<int64_t>(std::llround(ticks));
}

}  // namespace

int64_t FromCivil(const Civil& civil) {
  // Months outside 1..12 carry into the year; the other fields carry through plain arithmetic.
  const int64_t monthsFromYearZero = int64_t{civil.year} * 12 + (civil.month - 1);
  // Month 14 of 2023 becomes February 2024, and month 0 of 2024 becomes December 2023.
  const int64_t year = FloorDiv(monthsFromYearZero, 12);
  const int64_t month = monthsFromYearZero - year * 12 + 1;
  const int64_t days = DaysFromCivil(year, month, civil.day) + DAYS_BEFORE_YEAR_ONE;
  return days * PER_DAY + civil.hour * PER_HOUR + civil.minute * PER_MINUTE +
         civil.second * PER_SECOND + civil.subSecondTicks;
}

Civil ToCivil(int64_t ticks) {
  Civil civil;
  const int64_t days = FloorDiv(ticks, PER_DAY);
  // Never negative, even for negative ticks: -1 is the last tick of the day before year 1.
  int64_t rest = ticks - days * PER_DAY;
  CivilFromDays(days - DAYS_BEFORE_YEAR_ONE, civil);
  civil.hour = static_cast<int>(rest / PER_HOUR);
  rest %= PER_HOUR;
  civil.minute = static_cast<int>(rest / PER_MINUTE);
  rest %= PER_MINUTE;
  civil.second = static_cast<int>(rest / PER_SECOND);
  civil.subSecondTicks = rest % PER_SECOND;
  return civil;
}

// A negative count gets a minus sign, which FromText does not accept.
std::string ToText(int64_t ticks) { return std::to_string(ticks); }

std::optional<int64_t> FromText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // Checked before multiplying, so the bound also guards against int64 overflow.
    if (value > (MAX_VALUE - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

double ToMinutes(int64_t ticks) { return static_cast<double>(ticks) / PER_MINUTE; }

int64_t FromSeconds(double seconds) { return RoundToTicks(seconds * PER_SECOND); }

}  // namespace Ticks

int64_t SystemClock::NowTicks() const {
  using TickDuration = std::chrono::duration<int64_t, std::ratio<1, Ticks::PER_SECOND>>;
  static const int64_t UNIX_EPOCH = Ticks::FromCivil({.year = 1970});
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  // The offset is asked for this instant, so it follows daylight-saving changes.
  const int64_t offsetSeconds = localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
  // Taken from the same reading as the offset. The sum is local time, so it can step back when
  // daylight saving ends.
  const int64_t sinceEpoch =
      std::chrono::duration_cast<TickDuration>(now.time_since_epoch()).count();
  return UNIX_EPOCH + sinceEpoch + offsetSeconds * Ticks::PER_SECOND;
}

FakeClock::FakeClock(int64_t startTicks) : now_(startTicks) {}

// Negative minutes move the clock back; 1.5 adds 900,000,000 ticks.
void FakeClock::AdvanceMinutes(double minutes) { now_ += Ticks::FromSeconds(minutes * 60.0); }

}  // namespace engine
