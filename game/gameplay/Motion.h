#pragma once

namespace game {

// How much the game may move: what the effects ask before they shake, flash or fly. The
// player's settings own the one instance; effects read it through a pointer the scene sets,
// and move fully without one.
struct Motion {
  // A flight's share of its full length when motion is reduced.
  static constexpr float REDUCED_FLIGHT = 0.4f;

  bool reduced = false;

  bool Shakes() const { return !reduced; }
  bool Flashes() const { return !reduced; }
  float Flight(float seconds) const { return reduced ? seconds * REDUCED_FLIGHT : seconds; }

  static Motion Of(const Motion* motion) { return motion ? *motion : Motion{}; }
};

}  // namespace game
