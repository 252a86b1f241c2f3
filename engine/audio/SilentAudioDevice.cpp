/*
 * Keeps only the set of clip names: Play hands out a voice id for a known name and NO_VOICE for
 * any other, and the calls on a voice do nothing. Record gets the request before the lookup, so
 * unknown names reach it too.
 */
#include <climits>
#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Headless and no-sound-card backend. Samples are dropped: only the names matter here.
class SilentAudioDevice final : public AudioDevice {
 public:
  bool IsSilent() const override { return true; }

  void AddClip(const AudioClip& clip) override { clips_.insert(clip.name); }

  bool HasClip(std::string_view name) const override { return clips_.find(name) != clips_.end(); }

  VoiceId Play(std::string_view clip, float volume, bool loop) override {
    Record(clip, volume, loop);
    if (!HasClip(clip)) {
      Log::Debug(Concat("audio: no clip named '", clip, "'"));
      return NO_VOICE;
    }
    const VoiceId voice = nextVoice_;
    // Wraps before the signed id could overflow: INT_MAX is followed by 0, so no id handed out is
    // negative.
    nextVoice_ = nextVoice_ == INT_MAX ? 0 : nextVoice_ + 1;
    return voice;
  }

  void SetVoiceVolume(VoiceId /*voice*/, float /*volume*/) override {}
  void StopVoice(VoiceId /*voice*/) override {}

 private:
  std::set<std::string, std::less<>> clips_;
  VoiceId nextVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSilentAudioDevice() {
  return std::make_unique<SilentAudioDevice>();
}

}  // namespace engine
