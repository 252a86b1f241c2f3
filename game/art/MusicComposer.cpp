#include "game/art/MusicComposer.h"

#include <algorithm>
#include <cmath>

#include "game/art/SoundArt.h"

namespace game {
namespace {

using engine::Synth;

constexpr int RATE = 22050;
// Rendered past the loop's end for the last notes' tails and echoes, then folded onto the start.
constexpr float TAIL_SECONDS = 3.0f;
constexpr int BARS_PER_SECTION = 4;
// Pieces are whole sections of at least this long: a little over the minute, so that rounding
// to whole samples never leaves one short of it.
constexpr float LONG_ENOUGH = MusicComposer::MIN_SECONDS + 2.0f;

constexpr int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int MINOR[7] = {0, 2, 3, 5, 7, 8, 10};

// Which parts play in each section, in turn: the piece builds up, breaks down and builds again,
// so neighbouring sections never sound alike even where their chords do.
struct Parts {
  bool arpeggio;
  bool melody;
  bool drums;
  bool counter;  // a second, higher line answering the melody
};
constexpr Parts FORM[] = {
    {true, false, false, false}, {true, true, false, false}, {true, true, true, false},
    {false, true, true, true},   {true, false, true, true},  {true, true, true, true},
    {false, true, false, false}, {true, true, true, false},  {true, true, true, true},
};

}  // namespace

MusicComposer::MusicComposer(Piece piece)
    : piece_(piece),
      style_(StyleOf(piece)),
      left_(0.0f, RATE),
      right_(0.0f, RATE),
      scratch_(0.0f, RATE) {
  const int sections = static_cast<int>(std::ceil(LONG_ENOUGH / (BarSeconds() * BARS_PER_SECTION)));
  bars_ = sections * BARS_PER_SECTION;
  const float total = static_cast<float>(bars_) * BarSeconds() + TAIL_SECONDS;
  left_ = Synth(total, RATE);
  right_ = Synth(total, RATE);
  random_ = style_.seed;
}

const char* MusicComposer::ClipName(Piece piece) {
  switch (piece) {
    case Piece::HOME:
      return "music_home";
    case Piece::LEVELS:
      return "music_levels";
    case Piece::LATE:
      return "music_late";
  }
  return "music_home";
}

float MusicComposer::Seconds(Piece piece) {
  const float bar = 240.0f / StyleOf(piece).bpm;
  const float sections = std::ceil(LONG_ENOUGH / (bar * BARS_PER_SECTION));
  // The clip holds whole samples, so its length is the sample count the composer writes.
  return std::floor(sections * BARS_PER_SECTION * bar * RATE) / RATE;
}

MusicComposer::Style MusicComposer::StyleOf(Piece piece) {
  switch (piece) {
    case Piece::HOME:
      // Unhurried and warm: F major, long chords, a soft shaker.
      return {.bpm = 92.0f,
              .key = 65,
              .minor = false,
              .progressions = {{0, 5, 3, 4}, {0, 3, 5, 4}, {5, 3, 0, 4}, {3, 4, 2, 5}},
              .swing = 0.08f,
              .arpeggioSteps = 8,
              .drive = 0.2f,
              .seed = 7u};
    case Piece::LEVELS:
      // Bright and bouncy for play: C major, a marimba in eighths, kick and clap.
      return {.bpm = 112.0f,
              .key = 60,
              .minor = false,
              .progressions = {{0, 4, 5, 3}, {0, 5, 3, 4}, {3, 0, 4, 5}, {5, 3, 4, 4}},
              .swing = 0.0f,
              .arpeggioSteps = 8,
              .drive = 0.6f,
              .seed = 23u};
    case Piece::LATE:
      // The hard levels: A minor, quicker, sixteenth arpeggios and a driving bass.
      return {.bpm = 126.0f,
              .key = 57,
              .minor = true,
              .progressions = {{0, 5, 2, 6}, {0, 3, 5, 4}, {5, 6, 0, 4}, {3, 4, 0, 0}},
              .swing = 0.0f,
              .arpeggioSteps = 16,
              .drive = 1.0f,
              .seed = 41u};
  }
  return StyleOf(Piece::HOME);
}

uint32_t MusicComposer::Next() {
  random_ = random_ * 1664525u + 1013904223u;
  return random_ >> 8;
}

int MusicComposer::ScaleNote(int degree, int octave) const {
  const int* scale = style_.minor ? MINOR : MAJOR;
  const int wrapped = ((degree % 7) + 7) % 7;
  const int octaves = (degree - wrapped) / 7 + octave;
  return style_.key + scale[wrapped] + 12 * octaves;
}

const Synth& MusicComposer::Rendered(Part part, float duration, const Synth::Tone& tone) {
  // The melody wanders too much to repeat often; it is rendered each time.
  if (part == TUNE) {
    scratch_ = Synth(duration + tone.envelope.release, RATE);
    scratch_.AddTone(0.0f, duration, tone);
    return scratch_;
  }
  const auto key = std::make_tuple(static_cast<int>(part),
                                   static_cast<int>(std::lround(tone.frequency * 100.0f)),
                                   static_cast<int>(std::lround(duration * 1000.0f)));
  std::unique_ptr<Synth>& note = notes_[key];
  if (!note) {
    note = std::make_unique<Synth>(duration + tone.envelope.release, RATE);
    note->AddTone(0.0f, duration, tone);
  }
  return *note;
}

void MusicComposer::Place(Part part, float start, float duration, const Synth::Tone& tone,
                          float pan, float detune) {
  // Constant-power panning keeps a note as loud in the middle as at either side.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.785398f;
  const Synth& note = Rendered(part, duration, tone);
  left_.Mix(note, start, std::cos(angle));
  if (detune == 0.0f) {
    right_.Mix(note, start, std::sin(angle));
    return;
  }
  Synth::Tone apart = tone;
  apart.frequency *= 1.0f + detune;
  right_.Mix(Rendered(part, duration, apart), start, std::sin(angle));
}

void MusicComposer::Noise(float start, float length, float amplitude, float cutoffHz, float pan,
                          uint32_t seed) {
  Synth hit(length + 0.03f, RATE);
  hit.AddNoise(0.0f, length, amplitude, {0.001f, length, 0.0f, 0.03f}, cutoffHz, seed);
  hit.HighPass(cutoffHz * 0.5f);
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.785398f;
  left_.Mix(hit, start, std::cos(angle));
  right_.Mix(hit, start, std::sin(angle));
}

void MusicComposer::WritePart(int bar, Part part) {
  const float barSeconds = BarSeconds();
  const float beat = barSeconds / 4.0f;
  const float start = static_cast<float>(bar) * barSeconds;
  const int section = bar / BARS_PER_SECTION;
  const int inSection = bar % BARS_PER_SECTION;
  const auto& progression =
      style_.progressions[static_cast<size_t>(section) % style_.progressions.size()];
  const int degree = progression[static_cast<size_t>(inSection)];
  const Parts& parts = FORM[static_cast<size_t>(section) % std::size(FORM)];
  const int chord[3] = {degree, degree + 2, degree + 4};
  const float drive = style_.drive;

  // Pad: the chord held through the bar, spread across the stereo field and detuned apart.
  for (int k = 0; k < 3; ++k) {
    if (part != PAD_LOW + k) continue;
    Synth::Tone pad;
    pad.frequency = Synth::NoteHz(ScaleNote(chord[k], 0));
    pad.wave = Synth::Wave::TRIANGLE;
    pad.amplitude = 0.05f;
    pad.envelope = {0.35f * barSeconds / 2.0f, 0.5f, 0.75f, 0.6f};
    pad.vibratoHz = 0.5f + 0.3f * static_cast<float>(k);
    pad.vibratoDepth = 0.0015f;
    Place(part, start, barSeconds - 0.1f, pad, -0.8f + 0.8f * static_cast<float>(k), 0.005f);
  }

  // Bass: the root, on the beats a calm piece needs, in eighths with octave jumps when driving.
  Synth::Tone bass;
  bass.frequency = Synth::NoteHz(ScaleNote(degree, -2));
  bass.amplitude = 0.22f;
  bass.harmonics = {0.35f, 0.1f};
  bass.envelope = {0.008f, 0.25f, 0.4f, 0.12f};
  const int pulses = drive >= 0.9f ? 8 : (drive >= 0.5f ? 4 : 2);
  // Busier bass lines play softer, so the centre does not swamp the sides.
  bass.amplitude *= pulses == 8 ? 0.7f : 1.0f;
  for (int i = 0; part == BASS && i < pulses; ++i) {
    const float step = barSeconds / static_cast<float>(pulses);
    Synth::Tone b = bass;
    if (pulses == 8 && i % 4 == 3) b.frequency *= 2.0f;
    if (pulses == 2 && i == 1 && inSection == 3)
      b.frequency = Synth::NoteHz(ScaleNote(degree + 4, -2));
    Place(BASS, start + step * static_cast<float>(i), step * 0.8f, b, 0.0f);
  }

  // Arpeggio: chord tones bouncing left and right.
  if (part == ARPEGGIO && parts.arpeggio) {
    const int steps = style_.arpeggioSteps;
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int i = 0; i < steps; ++i) {
      const int which = pattern[(i + inSection) % 8];
      const int note = ScaleNote(which == 3 ? degree + 7 : chord[which], 1);
      Synth::Tone mallet;
      mallet.frequency = Synth::NoteHz(note);
      mallet.amplitude = steps > 8 ? 0.07f : 0.1f;
      mallet.envelope = {0.002f, 0.18f, 0.0f, 0.12f};
      mallet.harmonics = {0.12f, 0.0f, 0.25f};
      float at = start + barSeconds * static_cast<float>(i) / static_cast<float>(steps);
      if (i % 2 == 1) at += style_.swing * beat;
      Place(ARPEGGIO, at, 0.08f, mallet, i % 2 == 0 ? -0.8f : 0.8f);
    }
  }

  // Melody: a seeded walk over the scale that lands on chord tones on the strong beats.
  if (part == TUNE && parts.melody) {
    const int rhythm = static_cast<int>(Next() % 4);
    const float lengths[4][4] = {
        {1, 1, 1, 1}, {1.5f, 0.5f, 1, 1}, {1, 0.5f, 0.5f, 2}, {2, 1, 0.5f, 0.5f}};
    float at = 0.0f;
    for (int i = 0; i < 4; ++i) {
      const float length = lengths[rhythm][i];
      const int move = static_cast<int>(Next() % 5) - 2;
      melodyDegree_ = std::clamp(melodyDegree_ + move, -3, 9);
      if (at == 0.0f || at == 2.0f) {
        // Strong beats snap to the nearest chord tone.
        int best = chord[0];
        for (int c : chord) {
          for (int o : {-7, 0, 7}) {
            if (std::abs(c + o - melodyDegree_) < std::abs(best - melodyDegree_)) best = c + o;
          }
        }
        melodyDegree_ = best;
      }
      const bool rest = Next() % 7 == 0 && i > 0;
      if (!rest) {
        Synth::Tone lead;
        lead.frequency = Synth::NoteHz(ScaleNote(melodyDegree_, 1));
        lead.wave = piece_ == Piece::HOME ? Synth::Wave::SINE : Synth::Wave::TRIANGLE;
        lead.amplitude = 0.12f;
        lead.envelope = {0.01f, 0.2f, 0.5f, 0.25f};
        lead.vibratoHz = 5.0f;
        lead.vibratoDepth = 0.003f;
        lead.harmonics = {0.3f, 0.1f};
        Place(TUNE, start + at * beat, length * beat * 0.85f, lead, 0.3f);
      }
      at += length;
    }
  }

  // Counter line: a high bell answering on the off-beats, on the other side.
  if (part == TUNE && parts.counter) {
    for (int i = 0; i < 2; ++i) {
      const int note = ScaleNote(chord[static_cast<size_t>(Next() % 3)], 2);
      Synth::Tone bell;
      bell.frequency = Synth::NoteHz(note);
      bell.amplitude = 0.05f;
      bell.envelope = {0.002f, 0.5f, 0.0f, 0.3f};
      bell.harmonics = {0.0f, 0.25f, 0.0f, 0.1f};
      Place(ARPEGGIO, start + (1.5f + 2.0f * static_cast<float>(i)) * beat, 0.3f, bell, -0.7f);
    }
  }

  if (part != DRUMS) return;
  // Percussion: a shaker in eighths always; kick and clap once the piece drives.
  const auto seedBase = static_cast<uint32_t>(bar * 16 + 1);
  for (int i = 0; i < 8; ++i) {
    const float amp = (i % 2 == 0 ? 0.08f : 0.05f) * (0.5f + drive);
    Noise(start + static_cast<float>(i) * beat * 0.5f + (i % 2 ? style_.swing * beat : 0.0f),
          0.025f, amp, 7000.0f, i % 2 == 0 ? 0.6f : -0.6f, seedBase + static_cast<uint32_t>(i));
  }
  if (parts.drums && drive >= 0.5f) {
    for (int i = 0; i < 4; ++i) {
      if (drive < 0.9f && i % 2 == 1) continue;
      Synth::Tone kick;
      kick.frequency = 110.0f;
      kick.endFrequency = 45.0f;
      kick.amplitude = 0.35f;
      kick.envelope = {0.001f, 0.12f, 0.0f, 0.05f};
      Place(DRUMS, start + static_cast<float>(i) * beat, 0.12f, kick, 0.0f);
    }
    for (int i : {1, 3}) {
      Noise(start + static_cast<float>(i) * beat, 0.06f, 0.16f, 2500.0f, 0.1f,
            seedBase + 9u + static_cast<uint32_t>(i));
    }
  }
}

std::optional<engine::AudioClip> MusicComposer::Step() {
  const int parts = bars_ * PART_COUNT;
  const float beat = 60.0f / style_.bpm;
  const int step = written_++;
  // Past the end: the clip has been handed out already.
  if (step > parts + 6) return std::nullopt;
  if (step < parts) {
    WritePart(step / PART_COUNT, static_cast<Part>(step % PART_COUNT));
    return std::nullopt;
  }
  // Echoes of different lengths on the two sides keep the image wide; what rings past the end
  // is folded onto the start with the tail, as it would sound when the piece repeats.
  if (step == parts) {
    left_.Echo(beat * 0.75f, 0.3f, 0.22f);
    return std::nullopt;
  }
  if (step == parts + 1) {
    right_.Echo(beat * 1.0f, 0.3f, 0.22f);
    return std::nullopt;
  }
  if (step == parts + 2) {
    FindPeak();
    return std::nullopt;
  }
  WriteSamples(step - parts - 3);
  if (step < parts + 6) return std::nullopt;
  left_ = Synth(0.0f, RATE);
  right_ = Synth(0.0f, RATE);
  notes_.clear();
  return std::move(clip_);
}

engine::AudioClip MusicComposer::MakeAll() {
  for (;;) {
    if (std::optional<engine::AudioClip> clip = Step()) return std::move(*clip);
  }
}

size_t MusicComposer::LoopSamples() const {
  return static_cast<size_t>(static_cast<float>(bars_) * BarSeconds() * RATE);
}

// The loop's sample at `i` with what rang past its end folded back onto it.
float MusicComposer::Folded(const std::vector<float>& side, size_t i) const {
  const size_t length = LoopSamples();
  float v = side[i];
  for (size_t at = i + length; at < side.size(); at += length) v += side[at];
  return v;
}

void MusicComposer::FindPeak() {
  peak_ = 0.0f;
  for (size_t i = 0; i < LoopSamples(); ++i) {
    peak_ = std::max(
        {peak_, std::fabs(Folded(left_.Samples(), i)), std::fabs(Folded(right_.Samples(), i))});
  }
}

void MusicComposer::WriteSamples(int quarter) {
  const size_t length = LoopSamples();
  if (quarter == 0) {
    clip_.name = ClipName(piece_);
    clip_.sampleRate = RATE;
    clip_.channels = 2;
    clip_.samples.assign(2 * length, 0);
  }
  const float gain = peak_ > 0.0f ? SoundArt::RolePeak(SoundArt::Role::MUSIC) / peak_ : 1.0f;
  const size_t from = length * static_cast<size_t>(quarter) / 4;
  const size_t to = length * static_cast<size_t>(quarter + 1) / 4;
  for (size_t i = from; i < to; ++i) {
    clip_.samples[2 * i] =
        static_cast<int16_t>(std::lround(Folded(left_.Samples(), i) * gain * 32767.0f));
    clip_.samples[2 * i + 1] =
        static_cast<int16_t>(std::lround(Folded(right_.Samples(), i) * gain * 32767.0f));
  }
}

}  // namespace game
