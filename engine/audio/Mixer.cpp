#include "engine/audio/Mixer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Generations wrap before generation * VOICE_COUNT + index could overflow a VoiceId.
constexpr int GENERATION_LIMIT = INT_MAX / Mixer::VOICE_COUNT;
// How far the limiter looks ahead (about 1.5 ms): it turns the gain down over this many frames
// before a peak arrives, so the peak itself is already quiet enough.
constexpr size_t LOOKAHEAD = 64;
// How fast the limiter lets go again: a time constant of about 80 ms.
const float RELEASE = 1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(Mixer::OUTPUT_RATE)));
// A volume change glides over this long, so a setting switched mid-note does not click.
constexpr float GLIDE_SECONDS = 0.01f;

float Gain(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }

}  // namespace

Mixer::Mixer()
    : voices_(VOICE_COUNT),
      needed_(LOOKAHEAD, 1.0f),
      held_(LOOKAHEAD, 1.0f),
      delayed_(2 * (LOOKAHEAD - 1), 0.0f),
      heldSum_(static_cast<double>(LOOKAHEAD)) {}

void Mixer::AddClip(const AudioClip& clip) {
  auto made = std::make_shared<Clip>();
  made->rate = clip.sampleRate;
  made->channels = clip.channels == 2 ? 2 : 1;
  made->samples = clip.samples;
  // An odd sample count in a stereo clip would put left and right out of step.
  if (made->channels == 2 && made->samples.size() % 2 != 0) made->samples.pop_back();
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = clips_.find(clip.name);
  if (found != clips_.end()) {
    // Voices of the replaced clip stop rather than play on from samples no one can name.
    for (Voice& voice : voices_) {
      if (voice.clip == found->second) voice.playing = false;
    }
    found->second = std::move(made);
    return;
  }
  clips_.emplace(clip.name, std::move(made));
}

bool Mixer::HasClip(std::string_view name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return clips_.find(name) != clips_.end();
}

VoiceId Mixer::Play(std::string_view clip, float volume, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = clips_.find(clip);
  if (found == clips_.end() || found->second->Frames() == 0) return NO_VOICE;
  const int index = PickVoice();
  if (index < 0) return NO_VOICE;
  Voice& voice = voices_[static_cast<size_t>(index)];
  voice.clip = found->second;
  voice.position = 0.0;
  voice.gain = voice.target = Gain(volume);
  voice.step = 0.0f;
  voice.loop = loop;
  voice.playing = true;
  voice.startOrder = ++playCount_;
  // Generation 0 is never handed out, so ids of never-used voices stay unused.
  voice.generation = voice.generation + 1 >= GENERATION_LIMIT ? 1 : voice.generation + 1;
  return voice.generation * VOICE_COUNT + index;
}

void Mixer::SetVoiceVolume(VoiceId id, float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Voice* voice = Find(id)) MoveGain(*voice, volume, GLIDE_SECONDS);
}

void Mixer::StopVoice(VoiceId id) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Voice* voice = Find(id)) voice->playing = false;
}

bool Mixer::IsVoicePlaying(VoiceId id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Voice* voice = Find(id);
  return voice != nullptr && voice->playing;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
  return const_cast<Voice*>(static_cast<const Mixer*>(this)->Find(id));
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
  if (id < 0) return nullptr;
  const Voice& voice = voices_[static_cast<size_t>(id % VOICE_COUNT)];
  return voice.generation == id / VOICE_COUNT ? &voice : nullptr;
}

// An idle voice, else the oldest one-shot; loops are never cut. -1 when all are loops.
int Mixer::PickVoice() const {
  int oldest = -1;
  for (size_t i = 0; i < voices_.size(); ++i) {
    const Voice& voice = voices_[i];
    if (!voice.playing) return static_cast<int>(i);
    if (!voice.loop &&
        (oldest < 0 || voice.startOrder < voices_[static_cast<size_t>(oldest)].startOrder)) {
      oldest = static_cast<int>(i);
    }
  }
  return oldest;
}

void Mixer::MoveGain(Voice& voice, float volume, float seconds) {
  voice.target = Gain(volume);
  voice.step = std::fabs(voice.target - voice.gain) / (seconds * static_cast<float>(OUTPUT_RATE));
}

void Mixer::MixVoice(Voice& voice, float* bus, int frames) {
  const Clip& clip = *voice.clip;
  const size_t length = clip.Frames();
  const double advance = static_cast<double>(clip.rate) / OUTPUT_RATE;
  const bool stereo = clip.channels == 2;
  for (size_t i = 0; i < static_cast<size_t>(frames); ++i) {
    if (voice.gain != voice.target) {
      voice.gain = voice.gain < voice.target ? std::min(voice.target, voice.gain + voice.step)
                                             : std::max(voice.target, voice.gain - voice.step);
    }
    const auto at = static_cast<size_t>(voice.position);
    const auto frac = static_cast<float>(voice.position - static_cast<double>(at));
    size_t next = at + 1;
    if (next >= length) next = voice.loop ? 0 : at;
    const std::vector<int16_t>& s = clip.samples;
    auto between = [&](size_t a, size_t b) {
      return static_cast<float>(s[a]) + static_cast<float>(s[b] - s[a]) * frac;
    };
    const float left = stereo ? between(2 * at, 2 * next) : between(at, next);
    const float right = stereo ? between(2 * at + 1, 2 * next + 1) : left;
    const float gain = voice.gain * (1.0f / 32768.0f);
    bus[2 * i] += left * gain;
    bus[2 * i + 1] += right * gain;
    voice.position += advance;
    if (voice.position >= static_cast<double>(length)) {
      if (!voice.loop) {
        voice.playing = false;
        return;
      }
      voice.position -= static_cast<double>(length);
    }
  }
}

// One frame through the limiter: answers the gain it applied to the frame that comes out,
// which is the input of LOOKAHEAD - 1 frames ago.
float Mixer::Limit(float left, float right) {
  const float peak = std::max(std::fabs(left), std::fabs(right));
  needed_[cursor_] = peak > CEILING ? CEILING / peak : 1.0f;
  // The least gain any frame in the look-ahead window needs, eased back towards 1 afterwards.
  const float least = *std::min_element(needed_.begin(), needed_.end());
  hold_ = std::min(least, hold_ + (1.0f - hold_) * RELEASE);
  heldSum_ += static_cast<double>(hold_) - static_cast<double>(held_[cursor_]);
  held_[cursor_] = hold_;
  cursor_ = (cursor_ + 1) % LOOKAHEAD;
  // Every held value in the average saw the outgoing frame's peak, so the average is low
  // enough for it too; the average smooths the gain's fall into a short ramp.
  return static_cast<float>(heldSum_ / static_cast<double>(LOOKAHEAD));
}

void Mixer::Render(int16_t* out, int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  bus_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  for (Voice& voice : voices_) {
    if (voice.playing) MixVoice(voice, bus_.data(), frames);
  }
  const size_t delay = LOOKAHEAD - 1;
  for (size_t i = 0; i < static_cast<size_t>(frames); ++i) {
    const float left = bus_[2 * i];
    const float right = bus_[2 * i + 1];
    const float gain = Limit(left, right);
    // The delay line: the frame leaving it is the one whose peak the gain was set for.
    const size_t slot = 2 * delayCursor_;
    const float outLeft = delayed_[slot] * gain;
    const float outRight = delayed_[slot + 1] * gain;
    delayed_[slot] = left;
    delayed_[slot + 1] = right;
    delayCursor_ = (delayCursor_ + 1) % delay;
    out[2 * i] =
        static_cast<int16_t>(std::lround(std::clamp(outLeft, -CEILING, CEILING) * 32767.0f));
    out[2 * i + 1] =
        static_cast<int16_t>(std::lround(std::clamp(outRight, -CEILING, CEILING) * 32767.0f));
  }
}

}  // namespace engine
