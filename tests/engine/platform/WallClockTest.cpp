/*
 * Checks the conversions between calendar fields, text, seconds and 64-bit tick counts, and the
 * two clocks that hand out such counts. A tick is 100 nanoseconds, ten million to the second, and
 * tick 0 is midnight on 1 January of year 1. Most tests compare against fixed tables or a calendar
 * computed here, so that two conversions wrong in the same way cannot hide each other. The system
 * clock test changes the process's time zone and puts it back at its end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/platform/WallClock.h"

namespace engine {
namespace {

using Ticks::Civil;

bool SameCivil(const Civil& a, const Civil& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second && a.subSecondTicks == b.subSecondTicks;
}

std::string Show(const Civil& c) {
  char text[64];
  // The cast fits the argument to %lld, since int64_t is plain long on some platforms.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d +%lld", c.year, c.month, c.day,
                c.hour, c.minute, c.second, static_cast<long long>(c.subSecondTicks));
  return text;
}

TEST(TicksTest, KnownInstantsConvertBothWays) {
  struct Case {
    Civil civil;
    int64_t ticks;
  };
  // Tick counts worked out independently of this code.
  const Case cases[] = {
      {{1, 1, 1, 0, 0, 0, 0}, 0},
      {{1, 1, 2, 0, 0, 0, 1}, Ticks::PER_DAY + 1},
      {{1600, 3, 1, 0, 0, 0, 0}, 504646848000000000},
      {{1970, 1, 1, 0, 0, 0, 0}, 621355968000000000},
      {{2024, 2, 29, 23, 59, 59, 0}, 638448479990000000},
      {{2025, 12, 27, 20, 0, 0, 0}, 639024624000000000},
      {{2026, 12, 29, 12, 0, 0, 0}, 639341424000000000},
      {{9999, 12, 31, 23, 59, 59, 9999999}, Ticks::MAX_VALUE},
  };
  // Each row is checked in both directions against the table, not only as a round trip.
  for (const Case& c : cases) {
    EXPECT_EQ(Ticks::FromCivil(c.civil), c.ticks) << Show(c.civil);
    const Civil back = Ticks::ToCivil(c.ticks);
    EXPECT_TRUE(SameCivil(back, c.civil)) << Show(back) << " for " << c.ticks;
  }
}

TEST(TicksTest, EveryDayFromYearOneToYear9999FollowsTheCalendar) {
  // By this rule 2000 is a leap year and 1900 is not.
  auto isLeap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
  auto daysIn = [&](int y, int m) {
    static const int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : DAYS[m - 1];
  };
  // The walk relies on a default Civil being midnight on 1 January of year 1, which is compared
  // with day 0.
  Civil expected;
  // MAX_VALUE is the last tick of year 9999, so the division rounds down to day 3652058, which is
  // 31 December 9999.
  const int64_t lastDay = Ticks::MAX_VALUE / Ticks::PER_DAY;
  for (int64_t day = 0; day <= lastDay; ++day) {
    const int64_t ticks = day * Ticks::PER_DAY;
    const Civil civil = Ticks::ToCivil(ticks);
    if (!SameCivil(civil, expected) || Ticks::FromCivil(civil) != ticks) {
      // FAIL leaves the test at the first wrong day; otherwise one error could be reported for
      // millions of days.
      FAIL() << "day " << day << " reads " << Show(civil) << ", expected " << Show(expected);
    }
    if (++expected.day > daysIn(expected.year, expected.month)) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
  }
  // The step after the last day moves the expected date to 1 January 10000, which shows that the
  // loop covered the whole range.
  EXPECT_EQ(expected.year, 10000);
}

TEST(TicksTest, OutOfRangeFieldsCarryOver) {
  EXPECT_EQ(Ticks::FromCivil({2025, 13, 1}), Ticks::FromCivil({2026, 1, 1}));
  EXPECT_EQ(Ticks::FromCivil({2026, 0, 1}), Ticks::FromCivil({2025, 12, 1}));
  EXPECT_EQ(Ticks::FromCivil({2024, 2, 30}), Ticks::FromCivil({2024, 3, 1}));
  // 24 hours and 60 minutes are 25 hours, so both the hour and the day carry.
  EXPECT_EQ(Ticks::FromCivil({2026, 1, 1, 24, 60}), Ticks::FromCivil({2026, 1, 2, 1, 0}));
}

TEST(TicksTest, TextRoundTripsAndRejectsAnythingButAWholeNumberInRange) {
  for (int64_t ticks : {int64_t{0}, int64_t{639341424000000000}, Ticks::MAX_VALUE}) {
    EXPECT_EQ(Ticks::FromText(Ticks::ToText(ticks)), ticks);
  }
  EXPECT_EQ(Ticks::ToText(639341424000000000), "639341424000000000");
  // Leading zeros are accepted and do not switch to octal.
  EXPECT_EQ(Ticks::FromText("007"), 7);

  // Only digits may appear, with no sign, space or exponent. MAX_VALUE + 1 still fits in 64 bits,
  // so it takes a range check of its own; the two numbers after it do not fit at all.
  const char* rejected[] = {
      "",
      "-1",
      "+1",
      " 1",
      "1 ",
      "12a",
      "1.5",
      "0x10",
      "1e9",
      "3155378976000000000",  // MAX_VALUE + 1
      "9223372036854775808",  // past int64
      "99999999999999999999999",
  };
  for (const char* text : rejected) {
    EXPECT_EQ(Ticks::FromText(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(TicksTest, SecondsRoundToTheNearestTick) {
  struct Case {
    double seconds;
    int64_t ticks;
  };
  // 0.00000004 seconds is 0.4 of a tick and rounds to 0; 0.00000006 is 0.6 and rounds to 1, and
  // its negative to -1. Huge values stop at the limits and NaN gives 0, because casting such
  // doubles to an integer is undefined.
  const Case cases[] = {
      {1.5, 15'000'000},         {0.00000004, 0},
      {0.00000006, 1},           {-0.00000006, -1},
      {86400.0, Ticks::PER_DAY}, {std::numeric_limits<double>::quiet_NaN(), 0},
      {1e300, Ticks::MAX_VALUE}, {-1e300, -Ticks::MAX_VALUE},
  };
  for (const Case& c : cases) EXPECT_EQ(Ticks::FromSeconds(c.seconds), c.ticks) << c.seconds;
  EXPECT_DOUBLE_EQ(Ticks::ToMinutes(Ticks::PER_HOUR + 30 * Ticks::PER_SECOND), 60.5);
}

TEST(FakeClockTest, MovesOnlyWhenTold) {
  FakeClock clock(Ticks::FromCivil({2026, 12, 29, 12}));
  const int64_t start = clock.NowTicks();
  EXPECT_EQ(clock.NowTicks(), start);
  clock.AdvanceMinutes(1.5);
  // 1.5 minutes are 90 seconds.
  EXPECT_EQ(clock.NowTicks(), start + 90 * Ticks::PER_SECOND);
  // A negative step is allowed and moves the clock back.
  clock.Advance(-Ticks::PER_DAY);
  EXPECT_EQ(clock.NowTicks(), start + 90 * Ticks::PER_SECOND - Ticks::PER_DAY);
  clock.Set(0);
  EXPECT_EQ(clock.NowTicks(), 0);
}

TEST(SystemClockTest, ReadsUniversalTimeShiftedByTheLocalOffset) {
  const char* previous = std::getenv("TZ");
  // Copied because setenv below may invalidate the pointer from getenv. After that, previous is
  // only compared with null.
  const std::string saved = previous ? previous : "";
  struct Zone {
    const char* tz;
    int64_t offset;
  };
  // POSIX zone strings count west as positive, so "<+03>-3" is three hours east of UTC.
  const Zone zones[] = {
      {"UTC0", 0},
      {"<+03>-3", 3 * Ticks::PER_HOUR},
      {"<-0930>9:30", -(9 * Ticks::PER_HOUR + 30 * Ticks::PER_MINUTE)},
  };
  for (const Zone& zone : zones) {
    setenv("TZ", zone.tz, 1);
    // Makes the C library read the changed TZ again.
    tzset();
    const int64_t universal =
        Ticks::FromCivil({1970}) + static_cast<int64_t>(std::time(nullptr)) * Ticks::PER_SECOND;
    const int64_t difference = SystemClock().NowTicks() - universal - zone.offset;
    // std::time drops the fraction of a second and is read before the clock, so the difference is
    // normally between zero and just over a second; the wider upper bound allows for a slow
    // machine.
    EXPECT_GE(difference, -Ticks::PER_SECOND) << zone.tz;
    EXPECT_LE(difference, 5 * Ticks::PER_SECOND) << zone.tz;
  }
  if (previous) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    // An empty TZ is not the same as an unset one, so a variable that was missing is removed
    // again.
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace engine
