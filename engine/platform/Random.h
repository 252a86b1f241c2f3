#pragma once

#include <cstdint>

namespace engine {

// The game's one random source. Our own generator and bounded draw, so a seed replays the
// same session on every platform (standard distributions differ between libraries).
class Random {
 public:
  explicit Random(uint64_t seed = 1);

  void Seed(uint64_t seed);
  // Uniform integer in [low, high); answers low when high <= low.
  int Range(int low, int high);
  // Uniform float in [0, 1).
  float Value();
  uint64_t NextU64();

 private:
  uint64_t state_[4];
};

}  // namespace engine
