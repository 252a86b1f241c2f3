#pragma once

namespace game {

// How much the game may move: what the effects ask before they shake, flash, pop or fly. The
// player's settings own the one instance; effects read it through a pointer the scene sets,
// and move fully without one. Reduced motion never changes what happens or when: only how it
// looks on the way.
struct Motion {
  // A flight's share of its full length when motion is reduced.
  static constexpr float REDUCED_FLIGHT = 0.4f;

  bool reduced = false;

  // Shakes and wobbles.
  bool Shakes() const { return !reduced; }
  // Flashes and bursts of light, twinkling sparks.
  bool Flashes() const { return !reduced; }
  // Pops, squashes, overshoots and scale-ins: with motion reduced a thing shows at its size.
  bool Bounces() const { return !reduced; }
  // Endless decoration (turning light, a hand sweeping again and again): still when reduced.
  bool Loops() const { return !reduced; }
  float Flight(float seconds) const { return reduced ? seconds * REDUCED_FLIGHT : seconds; }

  static Motion Of(const Motion* motion) { return motion ? *motion : Motion{}; }
};

}  // namespace game
