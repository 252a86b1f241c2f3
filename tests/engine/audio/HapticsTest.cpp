/*
 * Checks that haptics count each impact with or without a platform hook, and that a hook receives
 * 20 ms for each.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

// Kept at namespace scope because RecordPulse is a plain function and can capture nothing.
std::vector<int> pulses;
void RecordPulse(int milliseconds) { pulses.push_back(milliseconds); }

TEST(Haptics, CountsEveryImpactAndPulsesThePlatformWhenHooked) {
  Haptics haptics;
  haptics.PlayMediumImpact();  // no platform hook: counted all the same
  EXPECT_EQ(haptics.PulseCount(), 1);

  pulses.clear();
  haptics.SetPlatformPulse(&RecordPulse);
  haptics.PlayMediumImpact();
  haptics.PlayMediumImpact();
  EXPECT_EQ(haptics.PulseCount(), 3);
  EXPECT_EQ(pulses, (std::vector<int>{20, 20}));
}

}  // namespace
}  // namespace engine
