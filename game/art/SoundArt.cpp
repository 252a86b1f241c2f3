/*
 * Synthesises each sound effect by layering tones and noise in a Synth buffer, which Finish fades,
 * scales to the role's peak and turns into a clip. Clips lists what exists, and Make picks the
 * builder by name. Register makes the effects at once but hands each music piece to the device as
 * a builder that advances step by step. An effect's name, length and role stand both in the Clips
 * table and in its builder, so a change to one needs the same change in the other.
 */
#include "game/art/SoundArt.h"

#include <cmath>
#include <memory>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "game/art/MusicComposer.h"

namespace game {
namespace {

using engine::Synth;

// Samples per second for every effect here, and for the empty clip that Make gives for an unknown
// name.
constexpr int RATE = 44100;
using Role = SoundArt::Role;

// Starts in 2 ms and dies away over `decay`, so the caller shapes the ring with `decay` rather
// than with the note's length alone.
Synth::Tone Bell(float hz, float amplitude, float decay) {
  Synth::Tone t;
  t.frequency = hz;
  t.amplitude = amplitude;
  t.envelope = {0.002f, decay, 0.0f, 0.05f};
  t.harmonics = {0.35f, 0.0f, 0.12f};
  return t;
}

// Softer than Bell at equal amplitude and decay: a triangle wave with a slightly slower start.
Synth::Tone Pluck(float hz, float amplitude, float decay) {
  Synth::Tone t;
  t.frequency = hz;
  t.wave = Synth::Wave::TRIANGLE;
  t.amplitude = amplitude;
  t.envelope = {0.003f, decay, 0.0f, 0.04f};
  t.harmonics = {0.25f, 0.08f};
  return t;
}

// Every effect must end here. The fade comes before the scaling because it can cut the loudest
// sample: the button's pop peaks about 1 ms in, inside the 3 ms fade. Scaled first, such a clip
// would end up under its role's peak.
engine::AudioClip Finish(Synth& s, const std::string& name, Role role) {
  s.FadeEdges(0.003f);
  s.Normalize(SoundArt::RolePeak(role));
  return s.ToClip(name);
}

// Drives the clip table, the lookup in Make and the registration, so a piece added here reaches
// all three. Its order is also the order in which the builders are queued.
constexpr MusicComposer::Piece PIECES[] = {MusicComposer::Piece::HOME, MusicComposer::Piece::LEVELS,
                                           MusicComposer::Piece::LATE};

// The pitch falls from 900 to 520 Hz within 60 ms, which makes the pop; 10 ms of noise gives it a
// crisp start.
engine::AudioClip Button() {
  Synth s(0.12f, RATE);
  Synth::Tone pop;
  pop.frequency = 900.0f;
  pop.endFrequency = 520.0f;
  pop.amplitude = 0.6f;
  pop.envelope = {0.001f, 0.06f, 0.0f, 0.02f};
  s.AddTone(0.0f, 0.06f, pop);
  s.AddNoise(0.0f, 0.01f, 0.25f, {0.0005f, 0.008f, 0.0f, 0.005f}, 4000.0f, 3);
  return Finish(s, "button", Role::CLICK);
}

engine::AudioClip Select() {
  Synth s(0.22f, RATE);
  // A wooden knock: a low pluck and a short filtered tap.
  s.AddTone(0.0f, 0.12f, Pluck(Synth::NoteHz(67), 0.6f, 0.11f));
  s.AddTone(0.0f, 0.08f, Pluck(Synth::NoteHz(79), 0.25f, 0.06f));
  s.AddNoise(0.0f, 0.015f, 0.3f, {0.0005f, 0.012f, 0.0f, 0.01f}, 1800.0f, 5);
  return Finish(s, "select", Role::PLACE);
}

// Expects `which` from 1 up. Each step raises the chord by two semitones: 1 starts on note 72, 2
// on 74 and 3 on 76, and 4 would wrap round to 72. For 2 the notes are 74, 78, 81 and then 86.
engine::AudioClip Combo(int which) {
  Synth s(0.9f, RATE);
  const int roots[3] = {72, 74, 76};
  const int root = roots[(which - 1) % 3];
  const int steps[3] = {0, 4, 7};
  for (int i = 0; i < 3; ++i)
    s.AddTone(0.07f * static_cast<float>(i), 0.3f,
              Bell(Synth::NoteHz(root + steps[i]), 0.45f, 0.35f));
  // The octave falls on the next beat of the same rhythm (3 x 0.07 = 0.21 s) and is held longer to
  // close the run.
  s.AddTone(0.21f, 0.4f, Bell(Synth::NoteHz(root + 12), 0.4f, 0.45f));
  s.Echo(0.11f, 0.35f, 0.4f);
  return Finish(s, "combo_" + std::to_string(which), Role::CHIME);
}

// Four short notes start 0.12 s apart, the last ending at 0.48 s, and the held chord answers at
// 0.5 s.
engine::AudioClip Win() {
  Synth s(1.8f, RATE);
  const int melody[5] = {60, 64, 67, 72, 76};
  for (int i = 0; i < 4; ++i) {
    Synth::Tone t = Pluck(Synth::NoteHz(melody[i]), 0.4f, 0.2f);
    // Keeps Pluck's envelope but swaps the wave. A square wave is already rich in overtones, so
    // the added harmonics are cleared.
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
  // Takes the edge off the square waves before the echo, so the repeats are made from the softened
  // sound.
  s.LowPass(6000.0f);
  s.Echo(0.15f, 0.3f, 0.3f);
  return Finish(s, "win", Role::FANFARE);
}

// Two rising groups of three, the second a little higher than the first: 84, 88, 91 and then 86,
// 89, 93.
engine::AudioClip Coins() {
  Synth s(0.9f, RATE);
  const int notes[6] = {84, 88, 91, 86, 89, 93};
  for (int i = 0; i < 6; ++i) {
    Synth::Tone t = Bell(Synth::NoteHz(notes[i]), 0.35f, 0.18f);
    t.harmonics = {0.5f, 0.2f, 0.1f};
    s.AddTone(0.08f * static_cast<float>(i), 0.15f, t);
  }
  s.Echo(0.07f, 0.25f, 0.3f);
  return Finish(s, "coins", Role::REWARD);
}

// Low noise and a tone rising from 180 to 420 Hz share the same 0.6 s, so they swell as one
// whoosh.
engine::AudioClip Loading() {
  Synth s(1.0f, RATE);
  s.AddNoise(0.0f, 0.6f, 0.8f, {0.35f, 0.2f, 0.6f, 0.35f}, 900.0f, 11);
  Synth::Tone sweep;
  sweep.frequency = 180.0f;
  sweep.endFrequency = 420.0f;
  sweep.amplitude = 0.25f;
  sweep.envelope = {0.3f, 0.3f, 0.4f, 0.3f};
  s.AddTone(0.0f, 0.6f, sweep);
  return Finish(s, "loading", Role::WHOOSH);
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
  // A fixed start value makes the crackle the same on each run.
  uint32_t r = 99;
  for (int i = 0; i < 40; ++i) {
    // The unsigned arithmetic wraps on purpose. The top 24 bits are used because the low bits of
    // such a generator repeat quickly. Divided by 2^24 they give 0 to 1, so the pops fall between
    // 0.2 and 1.3 s, inside the 1.6 s buffer. The same number seeds each pop's noise, so the pops
    // differ.
    r = r * 1664525u + 1013904223u;
    const float at = 0.2f + 1.1f * static_cast<float>(r >> 8) / 16777216.0f;
    s.AddNoise(at, 0.004f, 0.35f, {0.0005f, 0.004f, 0.0f, 0.004f}, 6000.0f, r);
  }
  return Finish(s, "firework", Role::REWARD);
}

engine::AudioClip Gift() {
  Synth s(1.3f, RATE);
  Synth::Tone gliss;
  gliss.frequency = Synth::NoteHz(72);
  gliss.endFrequency = Synth::NoteHz(96);
  gliss.amplitude = 0.2f;
  gliss.envelope = {0.05f, 0.3f, 0.5f, 0.2f};
  s.AddTone(0.0f, 0.5f, gliss);
  // The bells begin just before the glide ends and climb by three semitones, 84, 87, 90, 93, 96,
  // to finish on the note the glide reaches.
  for (int i = 0; i < 5; ++i) {
    s.AddTone(0.45f + 0.07f * static_cast<float>(i), 0.3f,
              Bell(Synth::NoteHz(84 + 3 * i), 0.3f, 0.3f));
  }
  s.Echo(0.12f, 0.35f, 0.35f);
  return Finish(s, "gift", Role::REWARD);
}

// One pluck leads to a second at 0.14 s, where the bells enter with it and complete the chord 72,
// 76, 79, 84.
engine::AudioClip Unlock() {
  Synth s(1.2f, RATE);
  s.AddTone(0.0f, 0.12f, Pluck(Synth::NoteHz(67), 0.5f, 0.15f));
  s.AddTone(0.14f, 0.5f, Pluck(Synth::NoteHz(72), 0.5f, 0.5f));
  for (int note : {76, 79, 84}) s.AddTone(0.14f, 0.5f, Bell(Synth::NoteHz(note), 0.22f, 0.6f));
  s.Echo(0.13f, 0.3f, 0.3f);
  return Finish(s, "unlock", Role::REWARD);
}

}  // namespace

// Built once, on the first call, so the returned reference stays valid. A recipe keeps only the
// name's pointer, so ClipName must return text that lasts as long as the program.
const std::vector<SoundArt::ClipRecipe>& SoundArt::Clips() {
  static const std::vector<ClipRecipe> clips = [] {
    std::vector<ClipRecipe> list = {
        {"button", 0.12f, Role::CLICK},   {"select", 0.22f, Role::PLACE},
        {"combo_1", 0.9f, Role::CHIME},   {"combo_2", 0.9f, Role::CHIME},
        {"combo_3", 0.9f, Role::CHIME},   {"win", 1.8f, Role::FANFARE},
        {"coins", 0.9f, Role::REWARD},    {"loading", 1.0f, Role::WHOOSH},
        {"firework", 1.6f, Role::REWARD}, {"gift", 1.3f, Role::REWARD},
        {"unlock", 1.2f, Role::REWARD}};
    for (MusicComposer::Piece piece : PIECES) {
      list.push_back({MusicComposer::ClipName(piece), MusicComposer::Seconds(piece), Role::MUSIC});
    }
    return list;
  }();
  return clips;
}

float SoundArt::RolePeak(Role role) {
  switch (role) {
    case Role::CLICK:
      return 0.2f;  // -14 dBFS: heard on every tap, so it stays small
    case Role::PLACE:
    case Role::WHOOSH:  // long and broad, so it sounds louder than its peak
      return 0.3f;
    case Role::REWARD:
      return 0.5f;
    case Role::CHIME:
      return 0.62f;
    case Role::FANFARE:
      return 0.7f;  // -3 dBFS, the loudest moment of a level
    case Role::MUSIC:
      return 0.32f;  // under the effects, and far under the limiter when they pile up
  }
  // Reached only by a value outside the enum. With no default case, a compiler can warn when a new
  // role is missing above.
  return 0.3f;
}

// Matches names exactly. A music name renders the whole piece within the call. An unknown name
// logs a warning and gives an empty clip under that name, so callers always get a clip back.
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
  for (MusicComposer::Piece piece : PIECES) {
    if (name == MusicComposer::ClipName(piece)) return MusicComposer(piece).MakeAll();
  }
  engine::Log::Warning("sound: no recipe for clip '" + name + "'");
  return {name, RATE, {}};
}

void SoundArt::Register(engine::AudioDevice& device) {
  if (device.IsSilent()) return;
  for (const ClipRecipe& recipe : Clips()) {
    // Music is left out here because Make would render every bar of it before returning.
    if (recipe.role != Role::MUSIC) device.AddClip(Make(recipe.name));
  }
  // Home's piece first: it is the first one heard.
  for (MusicComposer::Piece piece : PIECES) {
    // The lambda shares ownership of the composer, which therefore outlives this call, and copies
    // of the lambda advance the same piece.
    auto composer = std::make_shared<MusicComposer>(piece);
    device.AddClipBuilder([composer] { return composer->Step(); });
  }
}

}  // namespace game
