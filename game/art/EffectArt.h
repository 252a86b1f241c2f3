#pragma once

#include <vector>

#include "engine/render/ParticleLibrary.h"

namespace game {

// The particle looks of the board's effects (names in game/data/Effects.h). The combo burst:
// stars and sparks with a ring of light, about 1 s. The firework: five shells bursting one
// after another over about 2.5 s, rising up to ~11 world units above the effect's position.
// Without `flashes` (their calm forms) the ring, the glow of each burst and the twinkling of
// the sparks are left out, and the stars do not spin.
class EffectArt {
 public:
  static void Register(engine::ParticleLibrary& particles);
  static void ComboBurst(float time, uint32_t seed, std::vector<engine::Particle>& out,
                         bool flashes = true);
  static void Firework(float time, uint32_t seed, std::vector<engine::Particle>& out,
                       bool flashes = true);
};

}  // namespace game
