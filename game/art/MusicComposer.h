#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Synth.h"

namespace game {

// Writes one stereo music piece a bar at a time, so a minute of music can be made across many
// frames instead of holding up one. Each piece is a seamless loop of at least a minute whose
// sections vary (a seeded melody, changing chords and parts), so it never repeats inside.
class MusicComposer {
 public:
  enum class Piece { HOME, LEVELS, LATE };
  static constexpr float MIN_SECONDS = 60.0f;

  explicit MusicComposer(Piece piece);

  static const char* ClipName(Piece piece);
  // The length the finished clip will have.
  static float Seconds(Piece piece);

  // Writes the next part of a bar (a note of its chord, bass, arpeggio, tunes or drums), then
  // the echoes and the loop's samples a few steps at a time; the last step answers the clip.
  std::optional<engine::AudioClip> Step();
  // Every step at once (tools and tests).
  engine::AudioClip MakeAll();

 private:
  struct Style {
    float bpm;
    int key;  // the tonic as a MIDI note
    bool minor;
    std::vector<std::vector<int>> progressions;  // scale degrees, one per bar, per section
    float swing;
    int arpeggioSteps;  // arpeggio notes per bar
    float drive;        // 0 calm .. 1 busy percussion and bass
    uint32_t seed;
  };

  static Style StyleOf(Piece piece);
  float BarSeconds() const { return 240.0f / style_.bpm; }
  int ScaleNote(int degree, int octave) const;
  enum Part { PAD_LOW, PAD_MID, PAD_HIGH, BASS, ARPEGGIO, TUNE, DRUMS, PART_COUNT };
  // One note on both channels, `pan` from -1 (left) to 1 (right); `detune` widens a sustained
  // note by pitching the right side slightly apart from the left. A part's notes recur bar
  // after bar, so each is rendered once and reused.
  void Place(Part part, float start, float duration, const engine::Synth::Tone& tone, float pan,
             float detune = 0.0f);
  const engine::Synth& Rendered(Part part, float duration, const engine::Synth::Tone& tone);
  void Noise(float start, float length, float amplitude, float cutoffHz, float pan, uint32_t seed);
  void WritePart(int bar, Part part);
  size_t LoopSamples() const;
  float Folded(const std::vector<float>& side, size_t i) const;
  void FindPeak();
  // Writes a quarter of the clip's samples.
  void WriteSamples(int quarter);
  uint32_t Next();

  Piece piece_;
  Style style_;
  int bars_ = 0;
  int written_ = 0;  // parts written, PART_COUNT a bar
  std::map<std::tuple<int, int, int>, std::unique_ptr<engine::Synth>> notes_;
  uint32_t random_ = 1;
  int melodyDegree_ = 0;
  float peak_ = 0.0f;
  engine::AudioClip clip_;
  engine::Synth left_;
  engine::Synth right_;
  engine::Synth scratch_;
};

}  // namespace game
