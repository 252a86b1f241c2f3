#include "game/art/SoundArt.h"

#include <cmath>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using engine::Synth;

constexpr int RATE = 44100;
constexpr int MUSIC_RATE = 22050;
constexpr float MUSIC_SECONDS = 8.0f;  // 4 bars at 120 beats a minute
constexpr float PEAK = 0.8f;

Synth::Tone Bell(float hz, float amplitude, float decay) {
  Synth::Tone t;
  t.frequency = hz;
  t.amplitude = amplitude;
  t.envelope = {0.002f, decay, 0.0f, 0.05f};
  t.harmonics = {0.35f, 0.0f, 0.12f};
  return t;
}

Synth::Tone Pluck(float hz, float amplitude, float decay) {
  Synth::Tone t;
  t.frequency = hz;
  t.wave = Synth::Wave::TRIANGLE;
  t.amplitude = amplitude;
  t.envelope = {0.003f, decay, 0.0f, 0.04f};
  t.harmonics = {0.25f, 0.08f};
  return t;
}

engine::AudioClip Finish(Synth& s, const std::string& name, float peak = PEAK) {
  s.FadeEdges(0.003f);
  s.Normalize(peak);
  return s.ToClip(name);
}

engine::AudioClip Button() {
  Synth s(0.12f, RATE);
  Synth::Tone pop;
  pop.frequency = 900.0f;
  pop.endFrequency = 520.0f;
  pop.amplitude = 0.6f;
  pop.envelope = {0.001f, 0.06f, 0.0f, 0.02f};
  s.AddTone(0.0f, 0.06f, pop);
  s.AddNoise(0.0f, 0.01f, 0.25f, {0.0005f, 0.008f, 0.0f, 0.005f}, 4000.0f, 3);
  return Finish(s, "button", 0.7f);
}

engine::AudioClip Select() {
  Synth s(0.22f, RATE);
  // A wooden knock: a low pluck and a short filtered tap.
  s.AddTone(0.0f, 0.12f, Pluck(Synth::NoteHz(67), 0.6f, 0.11f));
  s.AddTone(0.0f, 0.08f, Pluck(Synth::NoteHz(79), 0.25f, 0.06f));
  s.AddNoise(0.0f, 0.015f, 0.3f, {0.0005f, 0.012f, 0.0f, 0.01f}, 1800.0f, 5);
  return Finish(s, "select", 0.75f);
}

engine::AudioClip Combo(int which) {
  Synth s(0.9f, RATE);
  const int roots[3] = {72, 74, 76};
  const int root = roots[(which - 1) % 3];
  const int steps[3] = {0, 4, 7};
  for (int i = 0; i < 3; ++i)
    s.AddTone(0.07f * static_cast<float>(i), 0.3f,
              Bell(Synth::NoteHz(root + steps[i]), 0.45f, 0.35f));
  s.AddTone(0.21f, 0.4f, Bell(Synth::NoteHz(root + 12), 0.4f, 0.45f));
  s.Echo(0.11f, 0.35f, 0.4f);
  return Finish(s, "combo_" + std::to_string(which));
}

engine::AudioClip Win() {
  Synth s(1.8f, RATE);
  const int melody[5] = {60, 64, 67, 72, 76};
  for (int i = 0; i < 4; ++i) {
    Synth::Tone t = Pluck(Synth::NoteHz(melody[i]), 0.4f, 0.2f);
    t.wave = Synth::Wave::SQUARE;
    t.harmonics = {};
    s.AddTone(0.12f * static_cast<float>(i), 0.12f, t);
  }
  for (int note : {72, 76, 79, 84}) {
    Synth::Tone t;
    t.frequency = Synth::NoteHz(note);
    t.wave = Synth::Wave::TRIANGLE;
    t.amplitude = 0.25f;
    t.envelope = {0.02f, 0.3f, 0.6f, 0.5f};
    t.vibratoHz = 5.5f;
    t.vibratoDepth = 0.004f;
    s.AddTone(0.5f, 0.75f, t);
  }
  s.LowPass(6000.0f);
  s.Echo(0.15f, 0.3f, 0.3f);
  return Finish(s, "win");
}

engine::AudioClip Coins() {
  Synth s(0.9f, RATE);
  const int notes[6] = {84, 88, 91, 86, 89, 93};
  for (int i = 0; i < 6; ++i) {
    Synth::Tone t = Bell(Synth::NoteHz(notes[i]), 0.35f, 0.18f);
    t.harmonics = {0.5f, 0.2f, 0.1f};
    s.AddTone(0.08f * static_cast<float>(i), 0.15f, t);
  }
  s.Echo(0.07f, 0.25f, 0.3f);
  return Finish(s, "coins", 0.7f);
}

engine::AudioClip Loading() {
  Synth s(1.0f, RATE);
  s.AddNoise(0.0f, 0.6f, 0.8f, {0.35f, 0.2f, 0.6f, 0.35f}, 900.0f, 11);
  Synth::Tone sweep;
  sweep.frequency = 180.0f;
  sweep.endFrequency = 420.0f;
  sweep.amplitude = 0.25f;
  sweep.envelope = {0.3f, 0.3f, 0.4f, 0.3f};
  s.AddTone(0.0f, 0.6f, sweep);
  return Finish(s, "loading", 0.6f);
}

engine::AudioClip Firework() {
  Synth s(1.6f, RATE);
  // A thump, then a crackle of tiny pops.
  s.AddNoise(0.0f, 0.08f, 1.0f, {0.001f, 0.07f, 0.0f, 0.2f}, 500.0f, 17);
  Synth::Tone boom;
  boom.frequency = 90.0f;
  boom.endFrequency = 45.0f;
  boom.amplitude = 0.7f;
  boom.envelope = {0.002f, 0.25f, 0.0f, 0.1f};
  s.AddTone(0.0f, 0.25f, boom);
  uint32_t r = 99;
  for (int i = 0; i < 40; ++i) {
    r = r * 1664525u + 1013904223u;
    const float at = 0.2f + 1.1f * static_cast<float>(r >> 8) / 16777216.0f;
    s.AddNoise(at, 0.004f, 0.35f, {0.0005f, 0.004f, 0.0f, 0.004f}, 6000.0f, r);
  }
  return Finish(s, "firework", 0.75f);
}

engine::AudioClip Gift() {
  Synth s(1.3f, RATE);
  Synth::Tone gliss;
  gliss.frequency = Synth::NoteHz(72);
  gliss.endFrequency = Synth::NoteHz(96);
  gliss.amplitude = 0.2f;
  gliss.envelope = {0.05f, 0.3f, 0.5f, 0.2f};
  s.AddTone(0.0f, 0.5f, gliss);
  for (int i = 0; i < 5; ++i) {
    s.AddTone(0.45f + 0.07f * static_cast<float>(i), 0.3f,
              Bell(Synth::NoteHz(84 + 3 * i), 0.3f, 0.3f));
  }
  s.Echo(0.12f, 0.35f, 0.35f);
  return Finish(s, "gift");
}

engine::AudioClip Unlock() {
  Synth s(1.2f, RATE);
  s.AddTone(0.0f, 0.12f, Pluck(Synth::NoteHz(67), 0.5f, 0.15f));
  s.AddTone(0.14f, 0.5f, Pluck(Synth::NoteHz(72), 0.5f, 0.5f));
  for (int note : {76, 79, 84}) s.AddTone(0.14f, 0.5f, Bell(Synth::NoteHz(note), 0.22f, 0.6f));
  s.Echo(0.13f, 0.3f, 0.3f);
  return Finish(s, "unlock");
}

engine::AudioClip Music() {
  // I - vi - IV - V in C major: a soft pad, a marimba-like arpeggio, a round bass and a
  // light shaker. Rendered with a tail that is folded back onto the start, so it loops clean.
  const float beat = 0.5f;
  const float tail = 2.0f;
  Synth s(MUSIC_SECONDS + tail, MUSIC_RATE);
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int bar = 0; bar < 4; ++bar) {
    const int* chord = chords[bar];
    const float start = static_cast<float>(bar) * 4.0f * beat;
    for (int k = 0; k < 3; ++k) {
      Synth::Tone pad;
      pad.frequency = Synth::NoteHz(chord[k]);
      pad.wave = Synth::Wave::TRIANGLE;
      pad.amplitude = 0.06f;
      pad.envelope = {0.4f, 0.6f, 0.7f, 0.8f};
      pad.vibratoHz = 4.0f;
      pad.vibratoDepth = 0.002f;
      s.AddTone(start, 4.0f * beat - 0.2f, pad);
    }
    Synth::Tone bass;
    bass.frequency = Synth::NoteHz(chord[0] - 24);
    bass.amplitude = 0.28f;
    bass.envelope = {0.01f, 0.5f, 0.35f, 0.2f};
    bass.harmonics = {0.3f};
    s.AddTone(start, 1.5f * beat, bass);
    s.AddTone(start + 2.0f * beat, 1.2f * beat, bass);
    // Chord tones of the arpeggio, the fifth one an octave up.
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int i = 0; i < 8; ++i) {
      const int note = chord[pattern[i]] + (i == 4 ? 24 : 12);
      Synth::Tone mallet = Pluck(Synth::NoteHz(note), 0.16f, 0.35f);
      mallet.wave = Synth::Wave::SINE;
      mallet.harmonics = {0.0f, 0.0f, 0.18f};
      s.AddTone(start + static_cast<float>(i) * 0.5f * beat, 0.1f, mallet);
    }
    for (int i = 0; i < 8; ++i) {
      const float amp = i % 2 ? 0.05f : 0.08f;
      s.AddNoise(start + static_cast<float>(i) * 0.5f * beat, 0.02f, amp,
                 {0.002f, 0.03f, 0.0f, 0.02f}, 7000.0f, static_cast<uint32_t>(bar * 8 + i + 1));
    }
  }
  s.Echo(0.375f, 0.25f, 0.25f);
  // Fold the tail into the start so the loop's seam is seamless.
  Synth loop(MUSIC_SECONDS, MUSIC_RATE);
  std::vector<float> folded = loop.Samples();
  const std::vector<float>& full = s.Samples();
  for (size_t i = 0; i < full.size(); ++i) folded[i % folded.size()] += full[i];
  engine::AudioClip clip;
  clip.name = "music";
  clip.sampleRate = MUSIC_RATE;
  float peak = 0.0f;
  for (float v : folded) peak = std::max(peak, std::fabs(v));
  const float gain = peak > 0.0f ? 0.6f / peak : 1.0f;
  clip.samples.reserve(folded.size());
  for (float v : folded)
    clip.samples.push_back(static_cast<int16_t>(std::lround(v * gain * 32767.0f)));
  return clip;
}

}  // namespace

const std::vector<SoundArt::ClipRecipe>& SoundArt::Clips() {
  static const std::vector<ClipRecipe> clips = {
      {"button", 0.12f},  {"select", 0.22f}, {"combo_1", 0.9f}, {"combo_2", 0.9f},
      {"combo_3", 0.9f},  {"win", 1.8f},     {"coins", 0.9f},   {"loading", 1.0f},
      {"firework", 1.6f}, {"gift", 1.3f},    {"unlock", 1.2f},  {"music", MUSIC_SECONDS}};
  return clips;
}

engine::AudioClip SoundArt::Make(const std::string& name) {
  if (name == "button") return Button();
  if (name == "select") return Select();
  if (name == "combo_1") return Combo(1);
  if (name == "combo_2") return Combo(2);
  if (name == "combo_3") return Combo(3);
  if (name == "win") return Win();
  if (name == "coins") return Coins();
  if (name == "loading") return Loading();
  if (name == "firework") return Firework();
  if (name == "gift") return Gift();
  if (name == "unlock") return Unlock();
  if (name == "music") return Music();
  engine::Log::Warning("sound: no recipe for clip '" + name + "'");
  return {name, RATE, {}};
}

void SoundArt::Register(engine::AudioDevice& device) {
  if (device.IsSilent()) return;
  for (const ClipRecipe& recipe : Clips()) device.AddClip(Make(recipe.name));
}

}  // namespace game
