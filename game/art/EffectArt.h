#pragma once

#include <vector>

#include "engine/render/ParticleLibrary.h"

namespace game {

// The particle looks of the board's effects. "combo_burst": a burst of stars and sparks with
// a ring, about 1 s. "firework": five shells bursting one after another over about 2.5 s,
// rising up to ~11 world units above the effect's position.
class EffectArt {
 public:
  static void Register(engine::ParticleLibrary& particles);
  static void ComboBurst(float time, uint32_t seed, std::vector<engine::Particle>& out);
  static void Firework(float time, uint32_t seed, std::vector<engine::Particle>& out);
};

}  // namespace game
