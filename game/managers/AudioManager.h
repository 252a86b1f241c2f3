#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/managers/GameState.h"

namespace game {

class GameManager;

// The game's sound sources and the three player settings: music, sound and vibration. A
// setting is applied and saved the moment it changes. The music follows the game: one piece at
// home, one in the levels and one in the late levels, crossfading when the scene changes, and
// stepping back while a pop-up, a level's end or an advert is up.
class AudioManager : public engine::Component {
 public:
  static constexpr const char* MUSIC_KEY = "Settings.Music";
  static constexpr const char* SOUND_KEY = "Settings.Sound";
  static constexpr const char* HAPTIC_KEY = "Settings.Haptic";

  using Source = engine::Handle<engine::AudioSource>;
  std::vector<Source> comboSound;
  Source winSound;
  Source moreCoinSound;
  Source loadingGameSound;
  Source fireworkSound;
  Source openGiftSound;
  Source selectItemSound;
  Source btnSound;
  Source unlockMission;
  Source backgroundMusic;           // home's piece, the first entry of musicPieces
  std::vector<Source> musicPieces;  // indexed by MusicPiece
  std::vector<Source> soundList;    // effects whose volume follows the sound setting

  // Read each frame for the scene the music should suit; without it the home piece plays.
  engine::Handle<GameManager> game;

  static inline engine::Handle<AudioManager> instance;

  enum MusicPiece { HOME_MUSIC = 0, LEVEL_MUSIC = 1, LATE_MUSIC = 2 };
  // Levels from here on get the late levels' piece.
  static constexpr int LATE_LEVEL = 31;
  static constexpr float CROSSFADE_SECONDS = 1.5f;
  // The music's level under a pop-up or an advert, against 1 in play.
  static constexpr float STEPPED_BACK = 0.35f;

  int musicState = 1;
  int soundState = 1;
  int hapticState = 1;

  void SetMusic(bool on);
  void SetSound(bool on);
  void SetHaptic(bool on);
  // One combo chime at random, unless sound is off.
  void PlayComboSound();

  static MusicPiece PieceFor(GAME_STATE state, int level);
  // True where the player is not playing: a pop-up over the level, its end, or an advert.
  static bool StepsBack(GAME_STATE state, bool advertShowing);
  // A piece's place in the crossfade: 0 silent .. 1 full, before the music setting.
  float MusicLevel(int piece) const;

 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  void FitMusicState();
  void ApplyMusicVolumes();

  std::vector<float> musicLevels_;
  std::vector<bool> musicStarted_;
};

}  // namespace game
