#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace game {

// The game's sounds, synthesised at start-up under the clip names the audio sources use.
class SoundArt {
 public:
  struct ClipRecipe {
    const char* name;
    float seconds;
  };
  // Every clip with its length; "music" is a seamless loop.
  static const std::vector<ClipRecipe>& Clips();
  static engine::AudioClip Make(const std::string& name);
  // Synthesises and registers every clip; a silent device gets none (nothing would play).
  static void Register(engine::AudioDevice& device);
};

}  // namespace game
