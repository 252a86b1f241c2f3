/*
 * Voices get ids of this device's own, each mapped to the clip, volume and loop flag needed to
 * start it later and to the inner device's id once it sounds. Resume opens the inner device, makes
 * the clips, then starts the waiting loops, in that order. From then on volume, stop and playing
 * queries are translated from the outer id to the inner one.
 */
#include "engine/web/GatedAudioDevice.h"

#include <climits>

namespace engine {
namespace {

// Finished one-shots are forgotten once this many voices are known.
constexpr size_t REMEMBERED_VOICES = 64;

}  // namespace

GatedAudioDevice::GatedAudioDevice(std::unique_ptr<AudioDevice> inner, ContextHook context)
    : inner_(inner ? std::move(inner) : MakeSilentAudioDevice()), context_(std::move(context)) {}

GatedAudioDevice::GatedAudioDevice(Opener open, ContextHook context)
    : opener_(std::move(open)), context_(std::move(context)) {}

AudioDevice& GatedAudioDevice::Inner() const {
  if (!inner_) {
    if (opener_) inner_ = opener_();
    // Dropped after its one call, so a failed opening is not tried again and the silent device
    // below stays in its place.
    opener_ = nullptr;
    if (!inner_) inner_ = MakeSilentAudioDevice();
  }
  return *inner_;
}

void GatedAudioDevice::MakeClips() {
  if (!maker_) return;
  // Moved out first: the maker registers through this device's own AddClip.
  ClipMaker maker = std::move(maker_);
  maker_ = nullptr;
  maker(*this);
}

VoiceId GatedAudioDevice::Play(std::string_view clip, float volume, bool loop) {
  Record(clip, volume, loop);
  if (!open_ && !loop) return NO_VOICE;
  Voice voice{NO_VOICE, std::string(clip), volume, loop};
  if (open_) {
    voice.inner = Inner().Play(clip, volume, loop);
    if (voice.inner == NO_VOICE) return NO_VOICE;
  }
  if (voices_.size() >= REMEMBERED_VOICES) ForgetFinished();
  const VoiceId id = nextVoice_;
  nextVoice_ = nextVoice_ == INT_MAX ? 0 : nextVoice_ + 1;
  voices_[id] = std::move(voice);
  return id;
}

void GatedAudioDevice::SetVoiceVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  // A voice has an inner id only after Inner() has played it, so inner_ is set here; a waiting
  // loop just keeps the new volume for Resume.
  if (it->second.inner != NO_VOICE) inner_->SetVoiceVolume(it->second.inner, volume);
}

void GatedAudioDevice::StopVoice(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.inner != NO_VOICE) inner_->StopVoice(it->second.inner);
  voices_.erase(it);
}

bool GatedAudioDevice::IsVoicePlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.inner != NO_VOICE &&
         inner_->IsVoicePlaying(it->second.inner);
}

void GatedAudioDevice::Resume() {
  // Opened within the gesture, which is what lets a browser's audio run.
  Inner();
  if (context_) context_(true);
  if (open_) return;
  MakeClips();
  open_ = true;
  // Loops start under the ids already handed out. One the inner device refuses is erased, so its
  // id then reads as not playing.
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    voice.inner = Inner().Play(voice.clip, voice.volume, voice.loop);
    it = voice.inner == NO_VOICE ? voices_.erase(it) : std::next(it);
  }
}

void GatedAudioDevice::Suspend() {
  if (open_ && context_) context_(false);
}

void GatedAudioDevice::ForgetFinished() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    const Voice& voice = it->second;
    const bool waiting = voice.inner == NO_VOICE;
    // Waiting voices and loops are kept whatever their number, so the map can outgrow
    // REMEMBERED_VOICES.
    it = !waiting && !voice.loop && !inner_->IsVoicePlaying(voice.inner) ? voices_.erase(it)
                                                                         : std::next(it);
  }
}

}  // namespace engine
