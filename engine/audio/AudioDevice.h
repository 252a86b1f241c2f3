#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A synthesised sound: 16-bit samples, mono or stereo (left and right interleaved).
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<int16_t> samples;
  int channels = 1;
};

using VoiceId = int;
constexpr VoiceId NO_VOICE = -1;

// What the audio sources play through. Backends: OpenAL, and a silent one used headless or
// when no device opens. The silent backend keeps a log of what was asked, for tests.
class AudioDevice {
 public:
  struct PlayRecord {
    std::string clip;
    float volume;
    bool loop;
  };

  virtual ~AudioDevice() = default;

  // One step of a clip too long to make at once: answers the clip once it is done.
  using ClipBuilder = std::function<std::optional<AudioClip>()>;

  virtual bool IsSilent() const = 0;
  // Registers a clip under its name (a later clip with the same name replaces it).
  virtual void AddClip(const AudioClip& clip) = 0;
  virtual bool HasClip(std::string_view name) const = 0;
  // Starts the clip; answers a voice for later volume changes, or NO_VOICE.
  virtual VoiceId Play(std::string_view clip, float volume, bool loop) = 0;
  virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
  virtual void StopVoice(VoiceId voice) = 0;
  // True while the voice is still sounding; the silent backend never sounds.
  virtual bool IsVoicePlaying(VoiceId /*voice*/) const { return false; }
  // Browsers start audio only after a user gesture; other backends ignore this.
  virtual void Resume() {}

  // Queues a clip that is made a step a frame, so making it never holds up a frame; it is
  // registered once its last step answers it.
  void AddClipBuilder(ClipBuilder builder) { builders_.push_back(std::move(builder)); }
  bool BuildingClips() const { return !builders_.empty(); }
  // Once a frame, from the runtime: one builder step.
  void Update() {
    if (!builders_.empty()) {
      std::optional<AudioClip> made = builders_.front()();
      if (made) {
        builders_.pop_front();
        AddClip(*made);
      }
    }
  }

  const std::vector<PlayRecord>& Plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }

 protected:
  void Record(std::string_view clip, float volume, bool loop) {
    plays_.push_back({std::string(clip), volume, loop});
  }

 private:
  std::vector<PlayRecord> plays_;
  std::deque<ClipBuilder> builders_;
};

std::unique_ptr<AudioDevice> MakeSilentAudioDevice();
// Opens the default OpenAL device (engine/openal, a library of its own); on failure logs one line
// and answers the silent device. Programs built without sound answer the silent device.
std::unique_ptr<AudioDevice> OpenAudioDevice();

// The haptics service: one medium-impact pulse preset. Pulses are counted for tests; the
// platform hook (a vibration call where the platform has one) is optional.
class Haptics {
 public:
  using Pulse = void (*)(int milliseconds);
  void SetPlatformPulse(Pulse pulse) { pulse_ = pulse; }
  void PlayMediumImpact();
  int PulseCount() const { return pulseCount_; }

 private:
  Pulse pulse_ = nullptr;
  int pulseCount_ = 0;
};

}  // namespace engine
