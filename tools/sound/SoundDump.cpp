// Writes every synthesised clip to a WAV file, to listen to and to measure, and says how long
// each took to make on this machine's one core.
//
//   shelfwise_sounddump <folder>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "game/art/MusicComposer.h"
#include "game/art/SoundArt.h"

namespace {

// Puts the low byte first whatever the machine's own byte order, as WAV needs: 44100 (0xAC44) in 4
// bytes goes out as 44 AC 00 00. The count must stay within 1 to 4, the width of the value.
void WriteLe(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteWav(const engine::AudioClip& clip, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const auto channels = static_cast<uint32_t>(clip.channels);
  const auto rate = static_cast<uint32_t>(clip.sampleRate);
  // The samples of all channels lie in one vector, so its size already includes the channel count.
  const auto bytes = static_cast<uint32_t>(clip.samples.size() * sizeof(int16_t));
  out.write("RIFF", 4);
  // The size field leaves out its own 8-byte chunk head: 4 for "WAVE", 24 for the fmt chunk and 8
  // for the data head make 36. With 1000 samples it holds 2036, and the file is 2044 bytes long.
  WriteLe(out, 36 + bytes, 4);
  out.write("WAVEfmt ", 8);
  WriteLe(out, 16, 4);
  WriteLe(out, 1, 2);  // PCM
  WriteLe(out, channels, 2);
  WriteLe(out, rate, 4);
  WriteLe(out, rate * channels * 2, 4);
  WriteLe(out, channels * 2, 2);
  WriteLe(out, 16, 2);
  out.write("data", 4);
  WriteLe(out, bytes, 4);
  for (int16_t s : clip.samples) WriteLe(out, static_cast<uint16_t>(s), 2);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: shelfwise_sounddump <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  for (const game::SoundArt::ClipRecipe& recipe : game::SoundArt::Clips()) {
    const auto started = std::chrono::steady_clock::now();
    // Only the making is timed; the clock is read again before the file is opened.
    const engine::AudioClip clip = game::SoundArt::Make(recipe.name);
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - started;
    // The folder must exist already, since opening a file does not create it. The first failure
    // ends the run and leaves the earlier clips in place.
    const std::string path = folder + "/" + recipe.name + ".wav";
    if (!WriteWav(clip, path)) {
      std::fprintf(stderr, "sounddump: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%-14s %6.2f s  %d ch  made in %7.1f ms\n", recipe.name,
                static_cast<double>(clip.samples.size()) / clip.channels / clip.sampleRate,
                clip.channels, took.count());
  }
  // The game writes music a step a frame: what matters there is the longest single step.
  for (auto piece : {game::MusicComposer::Piece::HOME, game::MusicComposer::Piece::LEVELS,
                     game::MusicComposer::Piece::LATE}) {
    game::MusicComposer composer(piece);
    double longest = 0.0;
    int longestAt = 0;
    double total = 0.0;
    int steps = 0;
    // The step that returns a value is the last and is still counted, as the increment runs after
    // the body.
    for (bool done = false; !done; ++steps) {
      const auto started = std::chrono::steady_clock::now();
      done = composer.Step().has_value();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - started;
      // Compared before the maximum is updated, or the index would never move. It counts from 0,
      // and a tie keeps the earlier step.
      if (took.count() > longest) longestAt = steps;
      longest = std::max(longest, took.count());
      total += took.count();
    }
    std::printf("%-14s %d steps, %.1f ms in all, the longest %.1f ms (step %d)\n",
                game::MusicComposer::ClipName(piece), steps, total, longest, longestAt);
  }
  return 0;
}
