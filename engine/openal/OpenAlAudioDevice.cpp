#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/openal/OpenAlDevices.h"

namespace engine {
namespace {

// AL_SOFT_direct_channels: a stereo buffer's channels go straight to the left and right
// speakers instead of being placed as two virtual sources. Backends without it ignore it.
constexpr ALenum DIRECT_CHANNELS = 0x1033;

#if defined(__EMSCRIPTEN__)
// A browser's page has one thread, and a stream fed from it would starve whenever a frame runs
// long; there the page's own audio graph mixes.
constexpr bool STREAM_THE_MIX = false;
#else
constexpr bool STREAM_THE_MIX = true;
#endif
// Six buffers of about 12 ms: a sound starts at most some 70 ms after its play, and the feeder
// may be kept from running for as long before the stream runs dry on a busy machine.
constexpr int BUFFER_COUNT = 6;
// Frames per queued buffer.
constexpr size_t BUFFER_FRAMES = 512;

// One streaming source that plays the engine's own mix: the mixer sums the voices and limits
// the result, so overlapping sounds never clip.
class MixStreamDevice final : public AudioDevice {
 public:
  MixStreamDevice(ALCdevice* device, ALCcontext* context, ALuint source,
                  const std::array<ALuint, BUFFER_COUNT>& buffers)
      : device_(device), context_(context), source_(source), buffers_(buffers) {
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source_, DIRECT_CHANNELS, AL_TRUE);
    alGetError();
    for (ALuint buffer : buffers_) Fill(buffer);
    alSourcePlay(source_);
    feeder_ = std::thread([this] {
      while (!stopping_) {
        Feed();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
      }
    });
  }

  MixStreamDevice(const MixStreamDevice&) = delete;
  MixStreamDevice& operator=(const MixStreamDevice&) = delete;

  ~MixStreamDevice() override {
    stopping_ = true;
    if (feeder_.joinable()) feeder_.join();
    // What is queued is heard out, so a sound that just finished in the mix is not cut short.
    for (int waited = 0; waited < 500 && IsStreamPlaying(); waited += 5) {
      ALint queued = 0;
      ALint processed = 0;
      alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
      alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
      if (processed >= queued) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(BUFFER_COUNT, buffers_.data());
    CloseAl(device_, context_);
  }

  bool IsSilent() const override { return false; }

  void AddClip(const AudioClip& clip) override {
    if (clip.sampleRate <= 0) {
      Log::Warning(Concat("audio: clip '", clip.name, "' has an unusable sample rate"));
      return;
    }
    mixer_.AddClip(clip);
  }

  bool HasClip(std::string_view name) const override { return mixer_.HasClip(name); }

  VoiceId Play(std::string_view clip, float volume, bool loop) override {
    Record(clip, volume, loop);
    if (!mixer_.HasClip(clip)) {
      Log::Debug(Concat("audio: no clip named '", clip, "'"));
      return NO_VOICE;
    }
    const VoiceId voice = mixer_.Play(clip, volume, loop);
    if (voice == NO_VOICE) {
      Log::Debug(Concat("audio: every voice holds a loop; '", clip, "' not played"));
    }
    return voice;
  }

  void SetVoiceVolume(VoiceId voice, float volume) override {
    mixer_.SetVoiceVolume(voice, volume);
  }
  void StopVoice(VoiceId voice) override { mixer_.StopVoice(voice); }
  bool IsVoicePlaying(VoiceId voice) const override { return mixer_.IsVoicePlaying(voice); }

 private:
  bool IsStreamPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

  void Fill(ALuint buffer) {
    mixer_.Render(block_.data(), static_cast<int>(BUFFER_FRAMES));
    alBufferData(buffer, AL_FORMAT_STEREO16, block_.data(),
                 static_cast<ALsizei>(block_.size() * sizeof(int16_t)), Mixer::OUTPUT_RATE);
    alSourceQueueBuffers(source_, 1, &buffer);
  }

  // Refills every buffer the source has finished with; restarts the stream after a starved gap.
  void Feed() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      Fill(buffer);
    }
    if (processed > 0 && !IsStreamPlaying()) alSourcePlay(source_);
  }

  ALCdevice* device_;
  ALCcontext* context_;
  ALuint source_;
  std::array<ALuint, BUFFER_COUNT> buffers_;
  std::array<int16_t, 2 * BUFFER_FRAMES> block_{};
  Mixer mixer_;
  std::atomic<bool> stopping_{false};
  std::thread feeder_;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeMixStreamDevice(ALCdevice* device, ALCcontext* context) {
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  std::array<ALuint, BUFFER_COUNT> buffers{};
  const bool sourced = alGetError() == AL_NO_ERROR;
  if (sourced) alGenBuffers(BUFFER_COUNT, buffers.data());
  if (!sourced || alGetError() != AL_NO_ERROR) {
    if (sourced) alDeleteSources(1, &source);
    CloseAl(device, context);
    return nullptr;
  }
  return std::make_unique<MixStreamDevice>(device, context, source, buffers);
}

void CloseAl(ALCdevice* device, ALCcontext* context) {
  alcMakeContextCurrent(nullptr);
  if (context != nullptr) {
    alcDestroyContext(context);
  }
  alcCloseDevice(device);
}

// One context on the default device, made current once, so there is one device per process.
std::unique_ptr<AudioDevice> OpenAudioDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    Log::Info("audio: no audio device; sound is off");
    return MakeSilentAudioDevice();
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    CloseAl(device, context);
    Log::Info("audio: the audio device would not start; sound is off");
    return MakeSilentAudioDevice();
  }
  auto made =
      STREAM_THE_MIX ? MakeMixStreamDevice(device, context) : MakeSourcePoolDevice(device, context);
  if (!made) {
    Log::Info("audio: the audio device has no voices; sound is off");
    return MakeSilentAudioDevice();
  }
  return made;
}

}  // namespace engine
