/*
 * Plays a clip through the audio device and keeps the voice it answers, so later volume changes
 * and stops reach that voice. Without a device, plays are still counted and the volume is still
 * kept.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Services.h"

namespace engine {

void AudioSource::Play() {
  ++playCount_;
  AudioDevice* device = GetServices().audio;
  if (!device) return;
  // A loop would never end by itself, so its old voice stops first; one-shots may overlap.
  if (loop && voice_ != NO_VOICE) device->StopVoice(voice_);
  voice_ = device->Play(clip, volume_, loop);
}

void AudioSource::Stop() {
  AudioDevice* device = GetServices().audio;
  if (device && voice_ != NO_VOICE) device->StopVoice(voice_);
  voice_ = NO_VOICE;
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  AudioDevice* device = GetServices().audio;
  if (device && voice_ != NO_VOICE) device->SetVoiceVolume(voice_, volume);
}

void AudioSource::Start() {
  if (playOnStart) Play();
}

void AudioSource::OnDestroy() {
  if (loop) Stop();
}

}  // namespace engine
