/*
 * Runs the look registered under a preset name, which appends its particles to the caller's list,
 * and offers looks a repeatable hash in place of random state.
 */
#include "engine/render/ParticleLibrary.h"

#include "engine/core/Log.h"

namespace engine {

void ParticleLibrary::Emit(std::string_view preset, float time, uint32_t seed,
                           std::vector<Particle>& out) {
  auto it = looks_.find(preset);
  if (it == looks_.end()) {
    if (reportedMissing_.insert(std::string(preset)).second) {
      Log::Warning(Concat("render: no particle look named '", preset, "'"));
    }
    return;
  }
  it->second(time, seed, out);
}

float ParticleLibrary::Random01(uint32_t seed, uint32_t index) {
  uint32_t h = seed * 0x9E3779B1u ^ (index + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(h >> 8) / 16777216.0f;
}

}  // namespace engine
