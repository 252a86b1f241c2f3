#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/LeveledLogCapture.h"

namespace engine {
namespace {

// Only meaningful where no sound card exists (servers, CI); with one, a real device opens.
TEST(OpenAudioDevice, FallsBackToSilentWithOneInfoLine) {
  testing_support::LeveledLogCapture log;
  auto device = OpenAudioDevice();
  if (!device->IsSilent()) {
    GTEST_SKIP() << "an audio device is present";
  }

  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, LogLevel::INFO);
  device->AddClip({"tap", 44100, std::vector<int16_t>(64, 100)});
  EXPECT_NE(device->Play("tap", 1.0f, false), NO_VOICE);
  EXPECT_EQ(device->Plays().size(), 1u);
}

}  // namespace
}  // namespace engine
