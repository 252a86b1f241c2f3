#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A mono float buffer that sound recipes write notes and noises into, then shape (filters,
// echo), and finally turn into a 16-bit clip without clipping.
class Synth {
 public:
  enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE };
  struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.6f;  // level held until release
    float release = 0.1f;
  };
  struct Tone {
    float frequency = 440.0f;
    float endFrequency = 0.0f;  // > 0: the pitch glides there over the note
    Wave wave = Wave::SINE;
    float amplitude = 0.5f;
    Envelope envelope;
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    // Extra partials at 2x, 3x, ... of the frequency, as amplitudes relative to the first.
    std::vector<float> harmonics;
  };

  Synth(float seconds, int sampleRate = 44100);

  int SampleRate() const { return sampleRate_; }
  float Seconds() const { return static_cast<float>(samples_.size()) / sampleRate_; }
  const std::vector<float>& Samples() const { return samples_; }

  // A note from `start` lasting `duration` seconds plus its release.
  void AddTone(float start, float duration, const Tone& tone);
  // Filtered noise (a whoosh, a pop, a crackle): cutoff of a one-pole low-pass in Hz.
  void AddNoise(float start, float duration, float amplitude, const Envelope& envelope,
                float cutoffHz, uint32_t seed = 1);
  // Adds another buffer of the same rate from `start` seconds on, scaled by `gain`.
  void Mix(const Synth& other, float start, float gain);
  void LowPass(float cutoffHz);
  void HighPass(float cutoffHz);
  // A simple feedback echo; wraps around the end so a loop's tail falls into its start.
  void Echo(float delaySeconds, float feedback, float mix, bool wrap = false);
  // Fades the first and last milliseconds so a one-shot never clicks.
  void FadeEdges(float seconds);
  // Scales so the loudest sample reaches `peak` (of full scale).
  void Normalize(float peak);
  float Peak() const;

  AudioClip ToClip(std::string name) const;

  static float NoteHz(int midiNote);
  static float EnvelopeAt(const Envelope& e, float t, float duration);

 private:
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace engine
