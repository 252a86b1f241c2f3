/*
 * Checks which music plays in the home screen and in early and late levels, and how it fades
 * between them. Each test starts the headless game, registers empty clips with the audio device
 * and then advances time in seconds. The audio manager's level shows where a fade stands, the
 * piece's own volume shows what the music switch does to it, and the device's list of plays shows
 * how often a clip was started. The clips are registered after the start, so the game first runs
 * without them.
 */
#include <gtest/gtest.h>

#include "engine/platform/AppServices.h"
#include "game/scene/UiPaths.h"
#include "tests/game/views/ViewFixture.h"

namespace {

using game::AudioManager;

// The real game headless, with the music pieces known to its device so that they play.
class MusicTest : public viewtest::ViewFixture {
 protected:
  void GiveThePieces() {
    for (const char* piece : {"music_home", "music_levels", "music_late"}) {
      runtime->Audio().AddClip({piece, 22050, {}});
    }
  }
  AudioManager& Audio() { return app->Audio(); }
  float Level(int piece) { return Audio().MusicLevel(piece); }
  // Unlike the level, this follows the music switch: with the music off it reads 0 while the pause
  // is still up.
  float Volume(int piece) { return Audio().musicPieces[static_cast<size_t>(piece)]->Volume(); }
  int Plays(const char* clip) {
    int count = 0;
    // Adds 1 for a looping play of this clip and 0 otherwise, so a one-shot play of the same name
    // does not count.
    for (const auto& play : runtime->Audio().Plays()) count += play.clip == clip && play.loop;
    return count;
  }
};

TEST_F(MusicTest, EachSceneHasItsPieceAndAChangeCrossfades) {
  save->SetInt(game::GameManager::FIRST_RUN_KEY, 1);
  Start();
  GiveThePieces();
  Seconds(2.0);
  EXPECT_EQ(Level(AudioManager::HOME_MUSIC), 1.0f);
  EXPECT_EQ(Volume(AudioManager::HOME_MUSIC), 1.0f);
  EXPECT_EQ(Plays("music_home"), 1);
  EXPECT_EQ(Plays("music_levels"), 0);

  Manager().PlayLevel();
  Seconds(AudioManager::CROSSFADE_SECONDS / 2);
  // Halfway: both sound, one going and one coming.
  for (int piece : {AudioManager::HOME_MUSIC, AudioManager::LEVEL_MUSIC}) {
    // The wide band around 0.5 leaves room for a frame or two and for the shape of the fade.
    EXPECT_GT(Level(piece), 0.3f) << piece;
    EXPECT_LT(Level(piece), 0.7f) << piece;
  }
  EXPECT_EQ(Plays("music_levels"), 1);
  // With the half already run this makes one and a half crossfades, so both levels must rest
  // exactly on their targets.
  Seconds(AudioManager::CROSSFADE_SECONDS);
  EXPECT_EQ(Level(AudioManager::HOME_MUSIC), 0.0f);
  EXPECT_EQ(Level(AudioManager::LEVEL_MUSIC), 1.0f);

  // The pause steps back, and the music switch still silences and restores it.
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_PAUSE).ok());
  Seconds(AudioManager::CROSSFADE_SECONDS + 0.2);
  EXPECT_EQ(Level(AudioManager::LEVEL_MUSIC), AudioManager::STEPPED_BACK);
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_MUSIC).ok());
  Seconds(0.1);
  EXPECT_EQ(Volume(AudioManager::LEVEL_MUSIC), 0.0f);
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_MUSIC).ok());
  Seconds(0.1);
  // Back to the stepped-back volume, not to full, because the pause is still open.
  EXPECT_EQ(Volume(AudioManager::LEVEL_MUSIC), AudioManager::STEPPED_BACK);

  // Home again: its piece starts over from the top.
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_HOME).ok());
  Seconds(AudioManager::CROSSFADE_SECONDS + 2.0);
  EXPECT_EQ(Level(AudioManager::HOME_MUSIC), 1.0f);
  EXPECT_EQ(Level(AudioManager::LEVEL_MUSIC), 0.0f);
  // One play from the start and one from coming home; a piece that merely resumed would leave the
  // count at 1.
  EXPECT_EQ(Plays("music_home"), 2);
}

TEST_F(MusicTest, LateLevelsHaveTheirOwnPieceAndAnAdvertStepsItBack) {
  StartLevel(AudioManager::LATE_LEVEL);
  GiveThePieces();
  Seconds(AudioManager::CROSSFADE_SECONDS + 0.2);
  EXPECT_EQ(Level(AudioManager::LATE_MUSIC), 1.0f);
  EXPECT_EQ(Level(AudioManager::LEVEL_MUSIC), 0.0f);
  EXPECT_EQ(Plays("music_levels"), 0);

  // An advert stops the game's clock; the music steps back on real time regardless.
  runtime->App().PauseGameTime(true);
  Seconds(AudioManager::CROSSFADE_SECONDS + 0.2);
  EXPECT_EQ(Level(AudioManager::LATE_MUSIC), AudioManager::STEPPED_BACK);
  runtime->App().PauseGameTime(false);
  Seconds(AudioManager::CROSSFADE_SECONDS + 0.2);
  EXPECT_EQ(Level(AudioManager::LATE_MUSIC), 1.0f);
}

TEST_F(MusicTest, APieceStillBeingWrittenWaitsAndThenFadesIn) {
  save->SetInt(game::GameManager::FIRST_RUN_KEY, 1);
  Start();
  Seconds(1.0);
  EXPECT_EQ(Plays("music_home"), 0) << "nothing to play yet";
  GiveThePieces();
  Seconds(0.1);
  EXPECT_EQ(Plays("music_home"), 1);
  EXPECT_GT(Level(AudioManager::HOME_MUSIC), 0.0f);
  EXPECT_LT(Level(AudioManager::HOME_MUSIC), 0.2f) << "it fades in rather than jumping in";
}

}  // namespace
