// Runs in its own process with openal-soft's wave-file driver standing in for a sound card, so
// what the device really mixed can be read back and measured. openal-soft reads its settings
// once per process, which is why this is not part of engine_tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "game/art/SoundArt.h"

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
  std::vector<int16_t> samples;  // the left channel of a stereo file
  std::vector<int16_t> right;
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

// The device's output, split into its left and right channels.
Wav ReadOutput() {
  Wav wav = ReadWav(SHELFWISE_AUDIO_WAVE_OUT);
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.bits, 16);
  EXPECT_GT(wav.rate, 0);
  std::vector<int16_t> both = std::move(wav.samples);
  wav.samples.clear();
  for (size_t i = 0; i + 1 < both.size(); i += 2) {
    wav.samples.push_back(both[i]);
    wav.right.push_back(both[i + 1]);
  }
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

// Plays the game's clips together, in one device session, and answers what came out.
Wav PlayTogether(const std::vector<std::string>& clips) {
  {
    auto device = OpenWaveDevice();
    if (device->IsSilent()) return {};
    for (const std::string& name : clips) device->AddClip(game::SoundArt::Make(name));
    std::vector<VoiceId> voices;
    voices.reserve(clips.size());
    for (const std::string& name : clips) voices.push_back(device->Play(name, 1.0f, false));
    for (VoiceId voice : voices) EXPECT_TRUE(WaitUntilDone(*device, voice));
  }
  return ReadOutput();
}

int PeakOfBoth(const Wav& wav) {
  int peak = Peak(wav, 0, wav.samples.size());
  for (int16_t s : wav.right) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// How loud a sound is heard: the loudest 50 ms of it, as an rms.
double Loudness(const Wav& wav) {
  const size_t window = static_cast<size_t>(wav.rate) / 20;
  double loudest = 0.0;
  for (size_t from = 0; from + window <= wav.samples.size(); from += window / 2) {
    double sum = 0.0;
    for (size_t i = from; i < from + window; ++i)
      sum += static_cast<double>(wav.samples[i]) * wav.samples[i];
    loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
  }
  return loudest;
}

double Decibels(double level) { return 20.0 * std::log10(std::max(level, 1.0) / 32767.0); }

TEST(WaveOutput, TheLoudestSoundsTogetherNeverReachFullScale) {
  // A click over the loading whoosh is the everyday case; every effect at once is the worst.
  const std::vector<std::vector<std::string>> cases = {
      {"button", "loading"},
      {"win", "combo_1", "combo_2", "combo_3", "firework", "gift", "unlock", "coins", "loading",
       "button", "select"}};
  for (const auto& clips : cases) {
    SCOPED_TRACE(clips.size());
    // Summed as they are, the clips would go past full scale: the mix has to take care of it.
    std::vector<double> sum;
    for (const std::string& name : clips) {
      const AudioClip clip = game::SoundArt::Make(name);
      const double step = static_cast<double>(clip.sampleRate) / RATE;
      const auto frames = static_cast<size_t>(static_cast<double>(clip.samples.size()) / step);
      if (sum.size() < frames) sum.resize(frames, 0.0);
      for (size_t i = 0; i < frames; ++i) {
        sum[i] += clip.samples[std::min(clip.samples.size() - 1, static_cast<size_t>(i * step))];
      }
    }
    double unmixedPeak = 0.0;
    for (double v : sum) unmixedPeak = std::max(unmixedPeak, std::fabs(v));

    const Wav wav = PlayTogether(clips);
    ASSERT_FALSE(wav.samples.empty());
    const int peak = PeakOfBoth(wav);
    std::printf("[ measured ] %zu clips: summed peak %.1f dBFS, output peak %.1f dBFS\n",
                clips.size(), Decibels(unmixedPeak), Decibels(peak));
    if (clips.size() > 2) {
      EXPECT_GT(unmixedPeak, 32767.0);
    }
    EXPECT_LT(peak, 32767 * 91 / 100) << "the limiter holds the mix under about -1 dBFS";
    EXPECT_GT(peak, 32767 * 20 / 100) << "and still lets it be heard";
  }
}

TEST(WaveOutput, FanfareAndChimesSoundAboveClicks) {
  struct Heard {
    const char* clip;
    int peak;
    double loudness;
  };
  std::vector<Heard> heard;
  for (const char* clip : {"button", "select", "combo_1", "win"}) {
    const Wav wav = PlayTogether({clip});
    ASSERT_FALSE(wav.samples.empty());
    heard.push_back({clip, PeakOfBoth(wav), Loudness(wav)});
    std::printf("[ measured ] %-8s peak %.1f dBFS, loudest 50 ms %.1f dBFS rms\n", clip,
                Decibels(heard.back().peak), Decibels(heard.back().loudness));
  }
  for (size_t quiet : {0u, 1u}) {
    for (size_t loud : {2u, 3u}) {
      SCOPED_TRACE(std::string(heard[loud].clip) + " over " + heard[quiet].clip);
      // At least 6 dB apart on both counts.
      EXPECT_GT(heard[loud].peak, 2 * heard[quiet].peak);
      EXPECT_GT(heard[loud].loudness, 2.0 * heard[quiet].loudness);
    }
  }
}

// A coarse picture of a stretch of music, one entry every 10 ms over the 40 ms around it: how
// loud each side is and how bright (the rms of the sample-to-sample change). The windows
// overlap, so a repeat that falls between two entries still reads as one.
std::vector<std::array<double, 3>> Fingerprint(const AudioClip& clip) {
  const size_t hop = static_cast<size_t>(clip.sampleRate) / 100;
  const size_t window = 4 * hop;
  const size_t frames = clip.samples.size() / 2;
  std::vector<std::array<double, 3>> energy(frames);
  for (size_t i = 0; i < frames; ++i) {
    const double l = clip.samples[2 * i];
    const double r = clip.samples[2 * i + 1];
    const double dl = l - clip.samples[2 * ((i + frames - 1) % frames)];
    energy[i] = {l * l, r * r, dl * dl};
  }
  std::vector<std::array<double, 3>> prints;
  for (size_t from = 0; from < frames; from += hop) {
    std::array<double, 3> f{};
    for (size_t k = 0; k < window; ++k) {
      const auto& e = energy[(from + k) % frames];
      for (size_t c = 0; c < 3; ++c) f[c] += e[c];
    }
    for (double& v : f) v = std::sqrt(v / static_cast<double>(window));
    prints.push_back(f);
  }
  return prints;
}

// Under this, a shifted picture matches: the music repeats there.
constexpr double REPEAT_THRESHOLD = 0.05;

struct Repeat {
  double difference = 1e9;  // 0 where the music repeats exactly
  double seconds = 0.0;
};

// Where the clip, looped, comes closest to repeating itself: were any shorter stretch of it
// repeating, its picture shifted by that much would match itself. Shifts under a second are
// neighbours, not repeats.
Repeat ClosestRepeat(const AudioClip& clip) {
  const auto prints = Fingerprint(clip);
  const size_t n = prints.size();
  double scale = 0.0;
  for (const auto& f : prints) scale += f[0] + f[1] + f[2];
  scale /= static_cast<double>(n);
  Repeat closest;
  for (size_t shift = 100; shift + 100 < n; ++shift) {
    double difference = 0.0;
    for (size_t t = 0; t < n; ++t) {
      const auto& a = prints[t];
      const auto& b = prints[(t + shift) % n];
      difference += std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]);
    }
    difference /= static_cast<double>(n) * scale;
    if (difference < closest.difference) {
      const double hop = static_cast<double>(clip.samples.size() / 2) / static_cast<double>(n);
      closest = {difference, static_cast<double>(shift) * hop / clip.sampleRate};
    }
  }
  return closest;
}

TEST(WaveOutput, ARepeatingClipIsCaughtRepeating) {
  // The check below is only worth its threshold if a real repeat reads far under it: half of a
  // piece played twice.
  AudioClip twice = game::SoundArt::Make("music_home");
  const size_t half = twice.samples.size() / 4 * 2;
  std::copy(twice.samples.begin(), twice.samples.begin() + static_cast<long>(half),
            twice.samples.begin() + static_cast<long>(half));
  const Repeat repeat = ClosestRepeat(twice);
  EXPECT_LT(repeat.difference, REPEAT_THRESHOLD);
  EXPECT_NEAR(repeat.seconds, static_cast<double>(half / 2) / twice.sampleRate, 0.02);
}

TEST(WaveOutput, MusicIsStereoAndDoesNotRepeatWithinAMinute) {
  for (const char* name : {"music_home", "music_levels", "music_late"}) {
    SCOPED_TRACE(name);
    const AudioClip clip = game::SoundArt::Make(name);
    ASSERT_EQ(clip.channels, 2);
    const double seconds = static_cast<double>(clip.samples.size() / 2) / clip.sampleRate;
    EXPECT_GE(seconds, 60.0);

    // A real stereo image: the sides differ, they are not one signal twice.
    double ll = 0.0, rr = 0.0, lr = 0.0, side = 0.0;
    for (size_t i = 0; i + 1 < clip.samples.size(); i += 2) {
      const double l = clip.samples[i];
      const double r = clip.samples[i + 1];
      ll += l * l;
      rr += r * r;
      lr += l * r;
      side += (l - r) * (l - r) / 4.0;
    }
    const double correlation = lr / std::sqrt(ll * rr);
    const double sideShare = std::sqrt(side / ((ll + rr) / 2.0));
    EXPECT_LT(correlation, 0.9);
    EXPECT_GT(sideShare, 0.2);

    const Repeat repeat = ClosestRepeat(clip);
    std::printf(
        "[ measured ] %s: %.1f s, L/R correlation %.2f, side %.2f of the mid; the "
        "closest repeat is %.2f at %.2f s\n",
        name, seconds, correlation, sideShare, repeat.difference, repeat.seconds);
    EXPECT_GT(repeat.difference, REPEAT_THRESHOLD);
  }

  // And the image survives the device: played, its two output channels differ as much.
  Wav wav;
  {
    auto device = OpenWaveDevice();
    ASSERT_FALSE(device->IsSilent());
    device->AddClip(game::SoundArt::Make("music_levels"));
    const VoiceId voice = device->Play("music_levels", 1.0f, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    device->StopVoice(voice);
  }
  wav = ReadOutput();
  double ll = 0.0, rr = 0.0, lr = 0.0;
  for (size_t i = 0; i < wav.samples.size(); ++i) {
    ll += static_cast<double>(wav.samples[i]) * wav.samples[i];
    rr += static_cast<double>(wav.right[i]) * wav.right[i];
    lr += static_cast<double>(wav.samples[i]) * wav.right[i];
  }
  ASSERT_GT(ll * rr, 0.0);
  EXPECT_LT(lr / std::sqrt(ll * rr), 0.9);
}

}  // namespace
}  // namespace engine
