#pragma once

namespace engine {

enum class Ease {
  LINEAR,
  IN_QUAD,
  OUT_QUAD,
  IN_OUT_QUAD,
  IN_QUART,
  OUT_QUART,
  IN_EXPO,
  OUT_EXPO,
  IN_OUT_EXPO,
  OUT_BACK,
};

// The easing a tween gets when none is asked for: quadratic ease-out (fast start, soft landing).
constexpr Ease DEFAULT_EASE = Ease::OUT_QUAD;

// Eased progress for t in [0, 1]; every easing maps 0 to 0 and 1 to 1 exactly.
float EaseValue(Ease ease, float t);

}  // namespace engine
