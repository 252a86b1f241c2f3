#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// The game's sound sources and the three player settings: music, sound and vibration. A
// setting is applied and saved the moment it changes.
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
  Source backgroundMusic;
  std::vector<Source> soundList;  // effects whose volume follows the sound setting

  static inline engine::Handle<AudioManager> instance;

  int musicState = 1;
  int soundState = 1;
  int hapticState = 1;

  void SetMusic(bool on);
  void SetSound(bool on);
  void SetHaptic(bool on);
  // One combo chime at random, unless sound is off.
  void PlayComboSound();

 protected:
  void Awake() override;
};

}  // namespace game
