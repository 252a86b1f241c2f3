/*
 * Turns linear progress into eased progress with a closed formula for each easing.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

float EaseValue(Ease ease, float t) {
  // The exponential formulas do not meet both ends: IN_EXPO would give 2^-10 at t = 0. Answering
  // the ends here keeps them exact.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::LINEAR:
      return t;
    case Ease::IN_QUAD:
      return t * t;
    case Ease::OUT_QUAD:
      return t * (2.0f - t);
    case Ease::IN_OUT_QUAD:
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::IN_QUART:
      return t * t * t * t;
    case Ease::OUT_QUART: {
      float u = 1.0f - t;
      return 1.0f - u * u * u * u;
    }
    case Ease::IN_EXPO:
      return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OUT_EXPO:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::IN_OUT_EXPO:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                      : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::OUT_BACK: {
      // Overshoots before settling: t = 0.5 gives about 1.088.
      const float s = 1.70158f;
      float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
  }
  return t;
}

}  // namespace engine
