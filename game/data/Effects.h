#pragma once

#include <string>

namespace game::Effects {

// The particle looks of the board's effects (game/art/EffectArt).
inline constexpr const char* COMBO_BURST = "combo_burst";
inline constexpr const char* FIREWORK = "firework";
// Each look's calm form, for reduced motion: the same sparks without the flashes of light.
inline constexpr const char* CALM_SUFFIX = "_calm";

// The form of `look` to play: the calm one without flashes.
inline std::string Look(const char* look, bool flashes) {
  return flashes ? std::string(look) : std::string(look) + CALM_SUFFIX;
}

}  // namespace game::Effects
