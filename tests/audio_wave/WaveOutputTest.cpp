// Runs in its own process with openal-soft's wave-file driver standing in for a sound card, so
// what the device really mixed can be read back and measured. openal-soft reads its settings
// once per process, which is why this is not part of engine_tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

constexpr int RATE = 44100;
constexpr double TONE_HZ = 440.0;
constexpr double TONE_SECONDS = 0.2;
constexpr double TONE_AMPLITUDE = 16384.0;
// Output is dithered, so silence reads as a few LSBs of noise.
constexpr int SILENCE_LIMIT = 64;

AudioClip Tone(std::string name) {
  AudioClip clip{std::move(name), RATE, {}};
  const int count = static_cast<int>(RATE * TONE_SECONDS);
  for (int i = 0; i < count; ++i) {
    const double phase = 2.0 * std::numbers::pi * TONE_HZ * i / RATE;
    clip.samples.push_back(static_cast<int16_t>(std::lround(TONE_AMPLITUDE * std::sin(phase))));
  }
  return clip;
}

AudioClip Silence(std::string name, double seconds) {
  return {std::move(name), RATE, std::vector<int16_t>(static_cast<size_t>(RATE * seconds), 0)};
}

std::unique_ptr<AudioDevice> OpenWaveDevice() {
  auto device = OpenAudioDevice();
  EXPECT_FALSE(device->IsSilent())
      << "the wave driver did not open; run through ctest, which sets ALSOFT_DRIVERS and "
         "ALSOFT_CONF";
  return device;
}

bool WaitUntilDone(const AudioDevice& device, VoiceId voice) {
  for (int waited = 0; waited < 2000; waited += 10) {
    if (!device.IsVoicePlaying(voice)) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

struct Wav {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  std::vector<int16_t> samples;
};

uint32_t ReadLe(const std::vector<unsigned char>& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | bytes[at + static_cast<size_t>(i)];
  }
  return value;
}

// Reads a PCM RIFF file, plain or WAVE_FORMAT_EXTENSIBLE (what openal-soft writes).
Wav ReadWav(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  Wav wav;
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") {
    return wav;
  }
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.begin() + static_cast<long>(at),
                         bytes.begin() + static_cast<long>(at) + 4);
    const size_t size = std::min<size_t>(ReadLe(bytes, at + 4, 4), bytes.size() - at - 8);
    const size_t body = at + 8;
    if (id == "fmt " && size >= 16) {
      wav.channels = static_cast<int>(ReadLe(bytes, body + 2, 2));
      wav.rate = static_cast<int>(ReadLe(bytes, body + 4, 4));
      wav.bits = static_cast<int>(ReadLe(bytes, body + 14, 2));
    } else if (id == "data") {
      for (size_t i = body; i + 1 < body + size; i += 2) {
        wav.samples.push_back(static_cast<int16_t>(ReadLe(bytes, i, 2)));
      }
    }
    at = body + size + (size & 1);
  }
  return wav;
}

// What a stretch of output sounds like: where it is audible, how loud, at what pitch.
struct Measure {
  size_t first = 0;
  size_t last = 0;  // both 0 when nothing is audible
  double rms = 0.0;
  double hz = 0.0;
};

Measure MeasureOutput(const Wav& wav) {
  Measure m;
  const auto& s = wav.samples;
  bool found = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (std::abs(s[i]) <= SILENCE_LIMIT) {
      continue;
    }
    if (!found) {
      m.first = i;
    }
    m.last = i;
    found = true;
  }
  if (!found) {
    return m;
  }
  double sum = 0.0;
  size_t firstRise = 0;
  size_t lastRise = 0;
  int rises = 0;
  for (size_t i = m.first; i <= m.last; ++i) {
    sum += static_cast<double>(s[i]) * s[i];
    if (i > m.first && s[i - 1] < 0 && s[i] >= 0) {
      if (rises == 0) {
        firstRise = i;
      }
      lastRise = i;
      ++rises;
    }
  }
  m.rms = std::sqrt(sum / static_cast<double>(m.last - m.first + 1));
  if (rises > 1) {
    m.hz = (rises - 1) * static_cast<double>(wav.rate) / (lastRise - firstRise);
  }
  return m;
}

int Peak(const Wav& wav, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < to; ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(wav.samples[i])));
  }
  return peak;
}

Wav ReadOutput() {
  Wav wav = ReadWav(SHELFWISE_AUDIO_WAVE_OUT);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.bits, 16);
  EXPECT_GT(wav.rate, 0);
  return wav;
}

const double FULL_RMS = TONE_AMPLITUDE / std::sqrt(2.0);

TEST(WaveOutput, PlayedToneReachesTheOutputAtItsPitchAndLevel) {
  {
    auto device = OpenWaveDevice();
    ASSERT_FALSE(device->IsSilent());
    device->AddClip(Tone("tone"));
    const VoiceId voice = device->Play("tone", 1.0f, false);
    ASSERT_NE(voice, NO_VOICE);
    ASSERT_TRUE(WaitUntilDone(*device, voice));
  }
  const Wav wav = ReadOutput();
  const Measure m = MeasureOutput(wav);
  const double seconds = static_cast<double>(m.last - m.first + 1) / wav.rate;
  std::printf("[ measured ] %zu samples at %d Hz; tone %.3f s, rms %.1f (sine %.1f), %.2f Hz\n",
              wav.samples.size(), wav.rate, seconds, m.rms, FULL_RMS, m.hz);
  EXPECT_NEAR(m.rms, FULL_RMS, 0.1 * FULL_RMS);
  EXPECT_NEAR(m.hz, TONE_HZ, 0.02 * TONE_HZ);
  EXPECT_NEAR(seconds, TONE_SECONDS, 0.02);
}

TEST(WaveOutput, StolenVoiceIgnoresItsOldId) {
  {
    auto device = OpenWaveDevice();
    ASSERT_FALSE(device->IsSilent());
    device->AddClip(Silence("hush", 1.0));
    device->AddClip(Tone("tone"));
    std::vector<VoiceId> hushes;
    hushes.reserve(24);
    for (int i = 0; i < 24; ++i) {
      hushes.push_back(device->Play("hush", 1.0f, false));
    }
    const VoiceId tone = device->Play("tone", 1.0f, false);

    std::set<VoiceId> distinct(hushes.begin(), hushes.end());
    distinct.insert(tone);
    EXPECT_EQ(distinct.size(), 25u);
    EXPECT_EQ(distinct.count(NO_VOICE), 0u);
    // The oldest one-shot gave up its source; every other voice is untouched.
    EXPECT_FALSE(device->IsVoicePlaying(hushes[0]));
    for (size_t i = 1; i < hushes.size(); ++i) {
      EXPECT_TRUE(device->IsVoicePlaying(hushes[i])) << i;
    }

    device->SetVoiceVolume(hushes[0], 0.0f);
    device->StopVoice(hushes[0]);
    EXPECT_TRUE(device->IsVoicePlaying(tone));
    ASSERT_TRUE(WaitUntilDone(*device, tone));
  }
  // A stale id reaching the tone would have cut it short or muted it.
  const Wav wav = ReadOutput();
  const Measure m = MeasureOutput(wav);
  EXPECT_NEAR(m.rms, FULL_RMS, 0.1 * FULL_RMS);
  EXPECT_NEAR(static_cast<double>(m.last - m.first + 1) / wav.rate, TONE_SECONDS, 0.02);
}

TEST(WaveOutput, LiveVoiceFollowsVolumeAndStop) {
  {
    auto device = OpenWaveDevice();
    ASSERT_FALSE(device->IsSilent());
    device->AddClip(Tone("tone"));
    const VoiceId voice = device->Play("tone", 1.0f, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    device->SetVoiceVolume(voice, 0.25f);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    device->StopVoice(voice);
    EXPECT_FALSE(device->IsVoicePlaying(voice));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  const Wav wav = ReadOutput();
  const Measure m = MeasureOutput(wav);
  // Full level at the start, a quarter at the end, then silence for the rest of the mix.
  const size_t window = RATE / 10;
  ASSERT_GT(m.last, m.first + 2 * window);
  EXPECT_NEAR(Peak(wav, m.first, m.first + window), TONE_AMPLITUDE, 0.05 * TONE_AMPLITUDE);
  EXPECT_NEAR(Peak(wav, m.last - window, m.last + 1), 0.25 * TONE_AMPLITUDE, 0.05 * TONE_AMPLITUDE);
  EXPECT_LT(m.last + 1024, wav.samples.size());
}

TEST(WaveOutput, ReplacedClipPlaysItsNewSamples) {
  {
    auto device = OpenWaveDevice();
    ASSERT_FALSE(device->IsSilent());
    device->AddClip(Silence("clip", 1.0));
    const VoiceId old = device->Play("clip", 1.0f, true);
    device->AddClip(Tone("clip"));
    EXPECT_FALSE(device->IsVoicePlaying(old));
    const VoiceId fresh = device->Play("clip", 1.0f, false);
    ASSERT_NE(fresh, NO_VOICE);
    ASSERT_TRUE(WaitUntilDone(*device, fresh));
  }
  const Measure m = MeasureOutput(ReadOutput());
  EXPECT_NEAR(m.rms, FULL_RMS, 0.1 * FULL_RMS);
  EXPECT_NEAR(m.hz, TONE_HZ, 0.02 * TONE_HZ);
}

TEST(WaveOutput, PoolOfLoopsTurnsAwayFurtherPlays) {
  auto device = OpenWaveDevice();
  ASSERT_FALSE(device->IsSilent());
  device->AddClip(Silence("hum", 0.5));
  for (int i = 0; i < 24; ++i) {
    EXPECT_NE(device->Play("hum", 0.2f, true), NO_VOICE) << i;
  }
  EXPECT_EQ(device->Play("hum", 0.2f, false), NO_VOICE);
  EXPECT_EQ(device->Play("unknown", 1.0f, false), NO_VOICE);
  // Turned-away plays are still recorded: the log is what was asked for.
  EXPECT_EQ(device->Plays().size(), 26u);
}

}  // namespace
}  // namespace engine
