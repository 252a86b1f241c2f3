/*
 * Generates the sound clips from their recipes and measures the samples: length, loudest peak, and
 * the seam where music loops. A small fake device then records the clips handed to it, to show
 * that effects are there at once while music is spread over many updates. Stereo samples are
 * interleaved, which the index steps below rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "game/art/SoundArt.h"

namespace {

using game::SoundArt;

TEST(SoundArtTest, EveryClipPeaksAtItsRolesLevelAndIsAsLongAsItsRecipeSays) {
  for (const SoundArt::ClipRecipe& recipe : SoundArt::Clips()) {
    SCOPED_TRACE(recipe.name);
    engine::AudioClip clip = SoundArt::Make(recipe.name);
    EXPECT_EQ(clip.name, recipe.name);
    ASSERT_GT(clip.sampleRate, 0);
    ASSERT_GT(clip.channels, 0);
    // The sample count covers all channels, so it is divided by them: 88200 stereo samples are
    // 44100 frames, one second at 44100 Hz.
    const double frames = static_cast<double>(clip.samples.size()) / clip.channels;
    // The length may be off by one frame, since a recipe's seconds need not come to a whole number
    // of frames.
    EXPECT_NEAR(frames / clip.sampleRate, recipe.seconds, 1.0 / clip.sampleRate + 1e-6);
    int peak = 0;
    // As an int, -32768 has the magnitude 32768, which 16 bits cannot hold.
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_NEAR(peak / 32767.0, SoundArt::RolePeak(recipe.role), 0.01);
  }
}

TEST(SoundArtTest, EveryMusicPieceLoopsWithoutAClickAtItsSeam) {
  for (const SoundArt::ClipRecipe& recipe : SoundArt::Clips()) {
    if (recipe.role != SoundArt::Role::MUSIC) continue;
    SCOPED_TRACE(recipe.name);
    engine::AudioClip music = SoundArt::Make(recipe.name);
    ASSERT_EQ(music.channels, 2);
    ASSERT_GT(music.samples.size(), 4u);
    const size_t n = music.samples.size();
    for (size_t side = 0; side < 2; ++side) {
      int largestStep = 0;
      // Starts at the channel's second sample and moves by 2 to stay on that channel: side 1
      // compares samples 3 and 1, then 5 and 3.
      for (size_t i = side + 2; i < n; i += 2) {
        largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 2]));
      }
      // The jump from the last sample back to the first is no larger than any step inside.
      EXPECT_LE(std::abs(music.samples[side] - music.samples[n - 2 + side]), largestStep);
    }
  }
}

// A sound card stand-in that keeps the clips it is given.
class KeepingDevice final : public engine::AudioDevice {
 public:
  // Has to be false, or Register would give this device no clips, just as it gives the silent one
  // none.
  bool IsSilent() const override { return false; }
  void AddClip(const engine::AudioClip& clip) override { clips.insert(clip.name); }
  bool HasClip(std::string_view name) const override { return clips.count(std::string(name)); }
  engine::VoiceId Play(std::string_view, float, bool) override { return engine::NO_VOICE; }
  void SetVoiceVolume(engine::VoiceId, float) override {}
  void StopVoice(engine::VoiceId) override {}
  std::set<std::string> clips;
};

TEST(SoundArtTest, EffectsAreThereAtOnceAndTheMusicArrivesAStepAFrame) {
  auto silent = engine::MakeSilentAudioDevice();
  SoundArt::Register(*silent);
  EXPECT_FALSE(silent->HasClip("button"));
  EXPECT_FALSE(silent->BuildingClips()) << "a silent device makes nothing";

  KeepingDevice device;
  SoundArt::Register(device);
  EXPECT_TRUE(device.HasClip("button"));
  EXPECT_TRUE(device.HasClip("win"));
  EXPECT_FALSE(device.HasClip("music_home"));
  const std::vector<std::string> pieces = {"music_home", "music_levels", "music_late"};
  std::vector<int> arrived(pieces.size(), 0);
  // Each Update moves the building on. The frame limit ends the loop if building does not finish,
  // and a piece that has not arrived then keeps 0 and fails the checks below.
  for (int frame = 1; device.BuildingClips() && frame < 10000; ++frame) {
    device.Update();
    for (size_t i = 0; i < pieces.size(); ++i) {
      // Keeps the first frame a piece is seen. Frames count from 1, so 0 can mean not yet.
      if (arrived[i] == 0 && device.HasClip(pieces[i])) arrived[i] = frame;
    }
  }
  // Home's piece first, as it is heard first; none written in one go.
  EXPECT_GT(arrived[0], 50);
  EXPECT_GT(arrived[1], arrived[0]);
  EXPECT_GT(arrived[2], arrived[1]);
}

}  // namespace
