#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/openal/OpenAlDevices.h"

namespace engine {
namespace {

constexpr int SOURCE_COUNT = 24;
// Generations wrap before generation * SOURCE_COUNT + index could overflow a VoiceId.
constexpr int GENERATION_LIMIT = INT_MAX / SOURCE_COUNT;

float ClampGain(float volume) {
  // Negative or NaN gains are AL errors; above 1 the source clamps anyway.
  if (!(volume > 0.0f)) {
    return 0.0f;
  }
  return std::min(volume, 1.0f);
}

bool IsSourcePlaying(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// A fixed pool of sources and one buffer per clip. Sounds are flat (listener-relative at the
// origin): the game has no positional audio.
class SourcePoolDevice final : public AudioDevice {
 public:
  SourcePoolDevice(ALCdevice* device, ALCcontext* context, const std::vector<ALuint>& sources)
      : device_(device), context_(context) {
    for (ALuint source : sources) {
      alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
      voices_.push_back({source});
    }
  }

  SourcePoolDevice(const SourcePoolDevice&) = delete;
  SourcePoolDevice& operator=(const SourcePoolDevice&) = delete;

  ~SourcePoolDevice() override {
    // Sources first: a buffer still attached to a source cannot be deleted.
    for (const Voice& voice : voices_) {
      alSourceStop(voice.source);
      alDeleteSources(1, &voice.source);
    }
    for (const auto& [name, buffer] : buffers_) {
      alDeleteBuffers(1, &buffer);
    }
    CloseAl(device_, context_);
  }

  bool IsSilent() const override { return false; }

  void AddClip(const AudioClip& clip) override {
    const size_t bytes = clip.samples.size() * sizeof(int16_t);
    if (clip.sampleRate <= 0 || bytes > static_cast<size_t>(INT_MAX)) {
      Log::Warning(Concat("audio: clip '", clip.name, "' has an unusable sample rate or length"));
      return;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
      Log::Warning(Concat("audio: no buffer left for clip '", clip.name, "'"));
      return;
    }
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 clip.samples.data(), static_cast<ALsizei>(bytes), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      Log::Warning(Concat("audio: clip '", clip.name, "' was refused by the device"));
      return;
    }
    const auto found = buffers_.find(clip.name);
    if (found == buffers_.end()) {
      buffers_.emplace(clip.name, buffer);
      return;
    }
    ReleaseBuffer(found->second);
    found->second = buffer;
  }

  bool HasClip(std::string_view name) const override {
    return buffers_.find(name) != buffers_.end();
  }

  VoiceId Play(std::string_view clip, float volume, bool loop) override {
    Record(clip, volume, loop);
    const auto found = buffers_.find(clip);
    if (found == buffers_.end()) {
      Log::Debug(Concat("audio: no clip named '", clip, "'"));
      return NO_VOICE;
    }
    const int index = PickVoice();
    if (index < 0) {
      Log::Debug(Concat("audio: every voice holds a loop; '", clip, "' not played"));
      return NO_VOICE;
    }
    Voice& voice = voices_[static_cast<size_t>(index)];
    // A playing source refuses a new buffer, so a stolen one is stopped first.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(found->second));
    alSourcef(voice.source, AL_GAIN, ClampGain(volume));
    alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice.source);
    voice.buffer = found->second;
    voice.loop = loop;
    voice.startOrder = ++playCount_;
    // Generation 0 is never handed out, so ids of never-used sources stay unused.
    voice.generation = voice.generation + 1 >= GENERATION_LIMIT ? 1 : voice.generation + 1;
    return voice.generation * SOURCE_COUNT + index;
  }

  void SetVoiceVolume(VoiceId id, float volume) override {
    if (const Voice* voice = Find(id)) {
      alSourcef(voice->source, AL_GAIN, ClampGain(volume));
    }
  }

  void StopVoice(VoiceId id) override {
    if (const Voice* voice = Find(id)) {
      alSourceStop(voice->source);
    }
  }

  bool IsVoicePlaying(VoiceId id) const override {
    const Voice* voice = Find(id);
    return voice != nullptr && IsSourcePlaying(voice->source);
  }

 private:
  struct Voice {
    ALuint source = 0;
    ALuint buffer = 0;  // the last buffer attached, so a replaced clip can be detached
    int generation = 0;
    uint64_t startOrder = 0;
    bool loop = false;
  };

  // The voice an id names, or null once its source has been given to a later play.
  const Voice* Find(VoiceId id) const {
    if (id < 0) {
      return nullptr;
    }
    const auto index = static_cast<size_t>(id % SOURCE_COUNT);
    if (index >= voices_.size()) {
      return nullptr;
    }
    const Voice& voice = voices_[index];
    return voice.generation == id / SOURCE_COUNT ? &voice : nullptr;
  }

  // An idle source, else the oldest one-shot; loops are never cut. -1 when all are loops.
  int PickVoice() const {
    int oldest = -1;
    for (size_t i = 0; i < voices_.size(); ++i) {
      const Voice& voice = voices_[i];
      if (!IsSourcePlaying(voice.source)) {
        return static_cast<int>(i);
      }
      if (!voice.loop &&
          (oldest < 0 || voice.startOrder < voices_[static_cast<size_t>(oldest)].startOrder)) {
        oldest = static_cast<int>(i);
      }
    }
    return oldest;
  }

  void ReleaseBuffer(ALuint buffer) {
    for (Voice& voice : voices_) {
      if (voice.buffer != buffer) {
        continue;
      }
      alSourceStop(voice.source);
      alSourcei(voice.source, AL_BUFFER, 0);
      voice.buffer = 0;
    }
    alDeleteBuffers(1, &buffer);
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Voice> voices_;
  std::map<std::string, ALuint, std::less<>> buffers_;
  uint64_t playCount_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSourcePoolDevice(ALCdevice* device, ALCcontext* context) {
  std::vector<ALuint> sources;
  alGetError();
  for (int i = 0; i < SOURCE_COUNT; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      break;
    }
    sources.push_back(source);
  }
  if (sources.empty()) {
    CloseAl(device, context);
    return nullptr;
  }
  if (sources.size() < static_cast<size_t>(SOURCE_COUNT)) {
    Log::Debug(Concat("audio: the device gave only ", sources.size(), " voices"));
  }
  return std::make_unique<SourcePoolDevice>(device, context, sources);
}

}  // namespace engine
