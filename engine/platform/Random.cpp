#include "engine/platform/Random.h"

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
  // SplitMix64 spreads any seed, 0 included, over a state that is never all zero.
  for (uint64_t& word : state_) word = SplitMix64(seed);
}

uint64_t Random::NextU64() {
  const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Lemire's multiply-and-reject on 32-bit draws: unbiased, and the span of two ints always
  // fits in 32 bits, so the product fits in 64 without 128-bit arithmetic.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(high) - low);
  uint64_t product = (NextU64() >> 32) * span;
  uint32_t fraction = static_cast<uint32_t>(product);
  if (fraction < span) {
    const uint32_t threshold = (0u - span) % span;
    while (fraction < threshold) {
      product = (NextU64() >> 32) * span;
      fraction = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(product >> 32));
}

float Random::Value() {
  // 24 bits is a float's full mantissa, so every result is exact and strictly below 1.
  return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace engine
