#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

// A sound the game can play: a clip name, a volume and whether it loops. Volume changes reach a
// clip that is already playing (the background music follows the music setting this way).
class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  bool playOnStart = false;

  void Play();
  void Stop();
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  int PlayCount() const { return playCount_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  float volume_ = 1.0f;
  VoiceId voice_ = NO_VOICE;
  int playCount_ = 0;
};

}  // namespace engine
