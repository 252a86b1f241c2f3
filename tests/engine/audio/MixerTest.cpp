/*
 * Feeds synthesized clips through a Mixer and checks the 16-bit samples it renders: limiting of
 * loud sums, left and right placement, and the smoothness of a volume change. Output is
 * interleaved stereo, so frame n sits at indices 2n and 2n + 1, and the index arithmetic in the
 * tests depends on that. A mixer keeps its voices and gain between Render calls, so tests render a
 * first block to settle it and then inspect a later one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

// A square wave at `level` of full scale; with two channels, `right` is the right side's level.
AudioClip Square(std::string name, float level, int channels = 1, float right = 0.0f) {
  AudioClip clip{std::move(name), Mixer::OUTPUT_RATE, {}, channels};
  for (int i = 0; i < Mixer::OUTPUT_RATE / 2; ++i) {
    // The sign flips every 50 frames: 0 to 49 are positive, 50 to 99 negative. The magnitude is
    // constant, so a test can look at one settled frame without caring about phase.
    const float sign = (i / 50) % 2 == 0 ? 1.0f : -1.0f;
    clip.samples.push_back(static_cast<int16_t>(std::lround(sign * level * 32767.0f)));
    if (channels == 2) {
      clip.samples.push_back(static_cast<int16_t>(std::lround(sign * right * 32767.0f)));
    }
  }
  return clip;
}

AudioClip Sine(std::string name, float level) {
  AudioClip clip{std::move(name), Mixer::OUTPUT_RATE, {}};
  for (int i = 0; i < Mixer::OUTPUT_RATE / 2; ++i) {
    const double phase = 2.0 * 3.14159265358979 * 441.0 * i / Mixer::OUTPUT_RATE;
    clip.samples.push_back(static_cast<int16_t>(std::lround(level * 32767.0 * std::sin(phase))));
  }
  return clip;
}

std::vector<int16_t> Render(Mixer& mixer, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  mixer.Render(out.data(), frames);
  return out;
}

// `from` counts samples, not frames. An empty range gives 0.
int PeakOf(const std::vector<int16_t>& out, size_t from = 0) {
  int peak = 0;
  for (size_t i = from; i < out.size(); ++i)
    peak = std::max(peak, std::abs(static_cast<int>(out[i])));
  return peak;
}

TEST(MixerTest, OverlappingLoudVoicesAreLimitedAndAQuietOnePassesUntouched) {
  struct Case {
    int voices;
    float level;
    int expectedPeak;  // 0: the limiter's ceiling
  };
  // One voice at 0.5 peaks at 16383.5, rounded to 16384. Two at 0.9 sum to 1.8 of full scale and
  // eight to 7.2, so both need limiting.
  const Case cases[] = {{1, 0.5f, 16384}, {2, 0.9f, 0}, {8, 0.9f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voices);
    Mixer mixer;
    mixer.AddClip(Sine("sine", c.level));
    for (int i = 0; i < c.voices; ++i) ASSERT_NE(mixer.Play("sine", 1.0f, false), NO_VOICE);
    // A quarter second is half the clip, so no voice ends during the measurement.
    const std::vector<int16_t> out = Render(mixer, Mixer::OUTPUT_RATE / 4);
    const int ceiling = static_cast<int>(Mixer::CEILING * 32767.0f) + 1;
    EXPECT_LE(PeakOf(out), ceiling);
    if (c.expectedPeak > 0) {
      EXPECT_NEAR(PeakOf(out), c.expectedPeak, 1);
      continue;
    }
    // Turned down, not flattened: a sine cut off at the ceiling would sit there for whole
    // stretches of every crest; a limited one only touches it. And not crushed far below.
    size_t atCeiling = 0;
    for (int16_t s : out) atCeiling += std::abs(static_cast<int>(s)) >= ceiling - 30;
    EXPECT_LT(atCeiling, out.size() / 50);
    // The second half is measured alone, so a loud first moment cannot hide a gain that stays too
    // low afterwards.
    EXPECT_GT(PeakOf(out, out.size() / 2), ceiling * 9 / 10);
  }
}

TEST(MixerTest, StereoClipsKeepTheirSidesAndMonoOnesSitInTheMiddle) {
  Mixer mixer;
  mixer.AddClip(Square("wide", 0.4f, 2, 0.1f));
  mixer.AddClip(Square("middle", 0.2f));
  mixer.Play("wide", 1.0f, false);
  std::vector<int16_t> out = Render(mixer, 1000);
  // After the limiter's short delay, left and right carry their own levels.
  EXPECT_NEAR(std::abs(out[2 * 500]), 0.4 * 32767, 2);
  EXPECT_NEAR(std::abs(out[2 * 500 + 1]), 0.1 * 32767, 2);

  Mixer mono;
  mono.AddClip(Square("middle", 0.2f));
  mono.Play("middle", 1.0f, false);
  out = Render(mono, 1000);
  EXPECT_EQ(out[2 * 500], out[2 * 500 + 1]);
  EXPECT_NEAR(std::abs(out[2 * 500]), 0.2 * 32767, 2);
}

TEST(MixerTest, AVolumeChangeGlidesInsteadOfJumping) {
  Mixer mixer;
  // With constant samples, a difference between neighbouring output frames can come only from the
  // gain.
  AudioClip flat{"flat", Mixer::OUTPUT_RATE, std::vector<int16_t>(Mixer::OUTPUT_RATE, 16384)};
  mixer.AddClip(flat);
  const VoiceId voice = mixer.Play("flat", 1.0f, true);
  Render(mixer, 1000);
  mixer.SetVoiceVolume(voice, 0.0f);
  const std::vector<int16_t> out = Render(mixer, 2000);
  int largestStep = 0;
  // Steps of two compare left with left; neighbouring elements belong to different channels.
  for (size_t i = 2; i < out.size(); i += 2) {
    largestStep = std::max(largestStep, std::abs(out[i] - out[i - 2]));
  }
  EXPECT_LT(largestStep, 200) << "a jump from half scale to silence would click";
  EXPECT_EQ(out[out.size() - 2], 0);
  EXPECT_TRUE(mixer.IsVoicePlaying(voice)) << "a silent loop is still playing";
}

}  // namespace
}  // namespace engine
