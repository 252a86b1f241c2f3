/*
 * Builds a sound as floats in one mono buffer. The Add methods and Mix sum into it, so layers may
 * overlap and pass full scale. The filters, Echo, FadeEdges and Normalize then rework the buffer
 * in place, so they affect just what was added before them and their order matters. ToClip
 * converts the result to 16 bits and leaves the buffer as it was.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float TWO_PI = 6.28318530718f;

// A table sine: music renders millions of partials at start-up, and the library sine is the
// slow part of that.
float FastSin(double phase) {
  constexpr int SIZE = 4096;
  // Built once, on the first call. The extra entry closes the cycle, so table[i + 1] exists for
  // the last step too.
  static const std::vector<float> table = [] {
    std::vector<float> t(SIZE + 1);
    for (int i = 0; i <= SIZE; ++i)
      t[static_cast<size_t>(i)] = std::sin(TWO_PI * static_cast<float>(i) / SIZE);
    return t;
  }();
  // Phase counts cycles, not radians: 2.25 wraps to 0.25, which is entry 1024 of 4096 and gives 1.
  const double wrapped = phase - std::floor(phase);
  const double x = wrapped * SIZE;
  const auto i = static_cast<size_t>(x);
  const float f = static_cast<float>(x - static_cast<double>(i));
  return table[i] + (table[i + 1] - table[i]) * f;
}

float WaveAt(Synth::Wave wave, double phase, uint32_t& noise) {
  switch (wave) {
    case Synth::Wave::SINE:
      return FastSin(phase);
    case Synth::Wave::TRIANGLE:
      // The distance to the nearest whole phase, 0 to 0.5, stretched to -1..1: phase 0 gives -1
      // and phase 0.5 gives 1.
      return static_cast<float>(4.0 * std::fabs(phase - std::floor(phase + 0.5)) - 1.0);
    case Synth::Wave::SQUARE:
      return phase - std::floor(phase) < 0.5 ? 0.7f : -0.7f;
    case Synth::Wave::SAW:
      return static_cast<float>(2.0 * (phase - std::floor(phase + 0.5)));
    case Synth::Wave::NOISE:
      // Steps the caller's state, wrapping modulo 2^32. The upper 24 bits, 0 to 16777215, are then
      // scaled to run from -1 to just under 1.
      noise = noise * 1664525u + 1013904223u;
      return static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
  }
  return 0.0f;
}

}  // namespace

// samples_ is sized from sampleRate_, which works because sampleRate_ is declared, and so
// initialised, first. Negative lengths give an empty buffer.
Synth::Synth(float seconds, int sampleRate)
    : sampleRate_(std::max(1000, sampleRate)),
      samples_(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate_)),
               0.0f) {}

// Twelve notes double the frequency, counted from note 69: 81 gives 880 Hz and 57 gives 220 Hz.
float Synth::NoteHz(int midiNote) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

float Synth::EnvelopeAt(const Envelope& e, float t, float duration) {
  if (t < 0.0f) return 0.0f;
  // The level while the note is held. With the default envelope, 0.055 s is halfway through the
  // decay: 1 + (0.6 - 1) * 0.5 = 0.8.
  auto held = [&](float time) {
    if (time < e.attack) return e.attack > 0 ? time / e.attack : 1.0f;
    float d = time - e.attack;
    if (d < e.decay) return 1.0f + (e.sustain - 1.0f) * (d / e.decay);
    return e.sustain;
  };
  if (t <= duration) return held(t);
  const float r = t - duration;
  if (r >= e.release || e.release <= 0.0f) return 0.0f;
  // An exponential-looking tail: quieter fast, then gently to zero.
  float x = 1.0f - r / e.release;
  // Starts from the level reached at `duration`, so a note that ends during its attack does not
  // jump. Halfway through the release x is 0.5, which leaves a quarter of that level.
  return held(duration) * x * x;
}

void Synth::AddTone(float start, float duration, const Tone& tone) {
  const float rate = static_cast<float>(sampleRate_);
  const auto first = static_cast<int64_t>(start * rate);
  const float total = duration + tone.envelope.release;
  const auto count = static_cast<int64_t>(total * rate);
  double phase = 0.0;
  std::vector<double> partialPhase(tone.harmonics.size(), 0.0);
  uint32_t noise = 12345u;
  for (int64_t i = 0; i < count; ++i) {
    const int64_t index = first + i;
    // Samples before the buffer's start are skipped without advancing the phase, but t still
    // counts from the note's own start, so envelope and glide keep their timing.
    if (index < 0) continue;
    if (index >= static_cast<int64_t>(samples_.size())) break;
    const float t = static_cast<float>(i) / rate;
    float f = tone.frequency;
    if (tone.endFrequency > 0.0f) {
      // The glide is geometric: 220 to 880 Hz passes 440 halfway. k stops at 1, so the release
      // stays on the end pitch, and the lower bound on duration prevents a division by zero.
      float k = std::min(1.0f, t / std::max(duration, 1e-4f));
      f = tone.frequency * std::pow(tone.endFrequency / tone.frequency, k);
    }
    if (tone.vibratoHz > 0.0f) f *= 1.0f + tone.vibratoDepth * FastSin(tone.vibratoHz * t);
    // Accumulated rather than computed as f * t, so a changing pitch bends the wave without a jump
    // in phase.
    phase += f / rate;
    float v = WaveAt(tone.wave, phase, noise);
    for (size_t h = 0; h < tone.harmonics.size(); ++h) {
      // harmonics[0] is the partial at twice the frequency, hence h + 2. These partials are sines
      // whatever the tone's wave is.
      partialPhase[h] += f * static_cast<double>(h + 2) / rate;
      if (tone.harmonics[h] != 0.0f) v += tone.harmonics[h] * FastSin(partialPhase[h]);
    }
    samples_[static_cast<size_t>(index)] +=
        v * tone.amplitude * EnvelopeAt(tone.envelope, t, duration);
  }
}

void Synth::AddNoise(float start, float duration, float amplitude, const Envelope& envelope,
                     float cutoffHz, uint32_t seed) {
  const float rate = static_cast<float>(sampleRate_);
  const auto first = static_cast<int64_t>(start * rate);
  const auto count = static_cast<int64_t>((duration + envelope.release) * rate);
  // The one-pole smoothing factor: a cutoff of 0 gives 0, which lets nothing through, and higher
  // cutoffs bring it towards 1, which follows the input exactly.
  const float alpha = 1.0f - std::exp(-TWO_PI * cutoffHz / rate);
  float state = 0.0f;
  // The generator restarts on each call, so the same seed repeats the same noise.
  uint32_t noise = seed * 2654435761u + 1u;
  for (int64_t i = 0; i < count; ++i) {
    const int64_t index = first + i;
    if (index < 0) continue;
    if (index >= static_cast<int64_t>(samples_.size())) break;
    state += alpha * (WaveAt(Wave::NOISE, 0.0, noise) - state);
    const float t = static_cast<float>(i) / rate;
    samples_[static_cast<size_t>(index)] += state * amplitude * EnvelopeAt(envelope, t, duration);
  }
}

// Samples are added one for one with no resampling, and `start` is counted at this buffer's rate.
// Whatever falls outside this buffer is dropped; it does not grow.
void Synth::Mix(const Synth& other, float start, float gain) {
  const auto first = static_cast<int64_t>(start * static_cast<float>(sampleRate_));
  const auto size = static_cast<int64_t>(samples_.size());
  for (size_t i = 0; i < other.samples_.size(); ++i) {
    const int64_t index = first + static_cast<int64_t>(i);
    if (index < 0) continue;
    if (index >= size) break;
    samples_[static_cast<size_t>(index)] += other.samples_[i] * gain;
  }
}

void Synth::LowPass(float cutoffHz) {
  const float alpha = 1.0f - std::exp(-TWO_PI * cutoffHz / static_cast<float>(sampleRate_));
  float state = 0.0f;
  for (float& s : samples_) {
    state += alpha * (s - state);
    s = state;
  }
}

// Tracks the low-passed signal and subtracts it, leaving what LowPass at the same cutoff would
// have removed.
void Synth::HighPass(float cutoffHz) {
  const float alpha = 1.0f - std::exp(-TWO_PI * cutoffHz / static_cast<float>(sampleRate_));
  float low = 0.0f;
  for (float& s : samples_) {
    low += alpha * (s - low);
    s -= low;
  }
}

void Synth::Echo(float delaySeconds, float feedback, float mix, bool wrap) {
  const auto delay = static_cast<size_t>(delaySeconds * static_cast<float>(sampleRate_));
  if (delay == 0 || delay >= samples_.size()) return;
  // The echo is gathered apart from samples_, so both passes read the dry signal and the mix is
  // added once.
  std::vector<float> wet(samples_.size(), 0.0f);
  const size_t n = samples_.size();
  // Two passes around a loop let the tail settle into the start as it would when repeating.
  const int passes = wrap ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      // n means there is no source. With n = 1000 and a delay of 300, sample 100 reads sample 800
      // when wrapping and gets no echo otherwise.
      size_t from = i >= delay ? i - delay : (wrap ? i + n - delay : n);
      if (from >= n) continue;
      // The first repeat is already scaled by feedback: at 0.5 the repeats come at 0.5, 0.25 and
      // so on, before mix.
      wet[i] = (samples_[from] + wet[from]) * feedback;
    }
  }
  for (size_t i = 0; i < n; ++i) samples_[i] += wet[i] * mix;
}

void Synth::FadeEdges(float seconds) {
  // Capped at half the buffer so the two fades cannot overlap. The outermost samples are
  // multiplied by exactly 0.
  const auto n =
      std::min(samples_.size() / 2, static_cast<size_t>(seconds * static_cast<float>(sampleRate_)));
  for (size_t i = 0; i < n; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(n);
    samples_[i] *= k;
    samples_[samples_.size() - 1 - i] *= k;
  }
}

float Synth::Peak() const {
  float peak = 0.0f;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

void Synth::Normalize(float peak) {
  const float current = Peak();
  // A silent buffer stays as it is; its peak would make the scale infinite or huge.
  if (current <= 1e-9f) return;
  const float k = peak / current;
  for (float& s : samples_) s *= k;
}

AudioClip Synth::ToClip(std::string name) const {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = sampleRate_;
  clip.samples.reserve(samples_.size());
  for (float s : samples_) {
    // A soft knee above 0.9 keeps any stray peak from wrapping around.
    float v = s;
    const float a = std::fabs(v);
    // The curve meets the straight part at 0.9 with the same slope, so there is no corner, and it
    // levels off at 1: a sample of 1.0 becomes about 0.976.
    if (a > 0.9f) v = std::copysign(0.9f + 0.1f * std::tanh((a - 0.9f) * 10.0f), v);
    clip.samples.push_back(
        static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
  }
  return clip;
}

}  // namespace engine
