#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The software mix behind a sound device: every voice summed into one stereo bus, then a
// look-ahead peak limiter so that no combination of sounds can clip. A device streams what
// Render writes. Safe to call from the device's streaming thread and the game's thread at once.
class Mixer {
 public:
  static constexpr int VOICE_COUNT = 24;
  static constexpr int OUTPUT_RATE = 44100;
  // The limiter's ceiling, about -1 dBFS: the bus never gets louder than this.
  static constexpr float CEILING = 0.89f;

  Mixer();

  void AddClip(const AudioClip& clip);
  bool HasClip(std::string_view name) const;
  // The same contract as AudioDevice::Play: NO_VOICE for an unknown clip or a pool of loops.
  VoiceId Play(std::string_view clip, float volume, bool loop);
  void SetVoiceVolume(VoiceId voice, float volume);
  void StopVoice(VoiceId voice);
  bool IsVoicePlaying(VoiceId voice) const;

  // Writes `frames` interleaved stereo frames of 16-bit output.
  void Render(int16_t* out, int frames);

 private:
  struct Clip {
    int rate = OUTPUT_RATE;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved when stereo; a minute of music is kept small
    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  };
  struct Voice {
    std::shared_ptr<const Clip> clip;
    double position = 0.0;  // in the clip's frames
    float gain = 0.0f;
    float target = 0.0f;
    float step = 0.0f;  // gain change per output frame while gliding to target
    bool loop = false;
    bool playing = false;
    int generation = 0;
    uint64_t startOrder = 0;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  int PickVoice() const;
  void MoveGain(Voice& voice, float volume, float seconds);
  // Adds one voice's next frames into the bus; stops it at its end.
  void MixVoice(Voice& voice, float* bus, int frames);
  // The gain for the frame leaving the look-ahead delay, given the frame entering it.
  float Limit(float left, float right);

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
  std::vector<Voice> voices_;
  uint64_t playCount_ = 0;
  std::vector<float> bus_;

  // Limiter state: the gain each input frame needs, the held gain and the delayed input.
  std::vector<float> needed_;
  std::vector<float> held_;
  std::vector<float> delayed_;
  size_t cursor_ = 0;
  size_t delayCursor_ = 0;
  float hold_ = 1.0f;
  double heldSum_ = 0.0;
};

}  // namespace engine
