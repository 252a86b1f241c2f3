#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace game {

// The game's sounds, synthesised at start-up under the clip names the audio sources use.
class SoundArt {
 public:
  // What a sound is for sets how loud it is: a click sits under the rewards it leads to, and a
  // win's fanfare and a combo's chime stand out above everything.
  enum class Role { CLICK, PLACE, WHOOSH, REWARD, CHIME, FANFARE, MUSIC };
  struct ClipRecipe {
    const char* name;
    float seconds;
    Role role;
  };
  // Every clip with its length; the music pieces are seamless loops.
  static const std::vector<ClipRecipe>& Clips();
  // The peak a role's clips are made to, as a fraction of full scale.
  static float RolePeak(Role role);
  static engine::AudioClip Make(const std::string& name);
  // Synthesises and registers every effect at once and queues the music, which is written a
  // bar a frame; a silent device gets none (nothing would play).
  static void Register(engine::AudioDevice& device);
};

}  // namespace game
