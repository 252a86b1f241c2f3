#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/art/SoundArt.h"

namespace {

using game::SoundArt;

TEST(SoundArtTest, EveryClipIsAudibleUnclippedAndAsLongAsItsRecipeSays) {
  for (const SoundArt::ClipRecipe& recipe : SoundArt::Clips()) {
    SCOPED_TRACE(recipe.name);
    engine::AudioClip clip = SoundArt::Make(recipe.name);
    EXPECT_EQ(clip.name, recipe.name);
    ASSERT_GT(clip.sampleRate, 0);
    const double seconds = static_cast<double>(clip.samples.size()) / clip.sampleRate;
    EXPECT_NEAR(seconds, recipe.seconds, 1.0 / clip.sampleRate + 1e-6);
    int peak = 0;
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Loud enough to hear, and never at full scale, where a sample would have clipped.
    EXPECT_GT(peak, 32767 * 3 / 10);
    EXPECT_LT(peak, 32767 * 96 / 100);
  }
}

TEST(SoundArtTest, TheMusicLoopsWithoutAClickAtItsSeam) {
  engine::AudioClip music = SoundArt::Make("music");
  ASSERT_GT(music.samples.size(), 2u);
  int largestStep = 0;
  for (size_t i = 1; i < music.samples.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 1]));
  }
  const int seam = std::abs(music.samples.front() - music.samples.back());
  // The jump from the last sample back to the first is no larger than any step inside.
  EXPECT_LE(seam, largestStep);
}

TEST(SoundArtTest, ASilentDeviceGetsNoClips) {
  auto silent = engine::MakeSilentAudioDevice();
  SoundArt::Register(*silent);
  EXPECT_FALSE(silent->HasClip("music"));
}

}  // namespace
