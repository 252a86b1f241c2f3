#pragma once

#include <cmath>
#include <glm/glm.hpp>

namespace rendertest {

// Colours compared by their mix of red, green and blue, so the lighting's brightness and the
// warm key light do not count.
inline float ChromaDistance(glm::vec3 a, glm::vec3 b) {
  const float sa = a.r + a.g + a.b, sb = b.r + b.g + b.b;
  if (sa < 0.05f || sb < 0.05f) return std::fabs(sa - sb);
  return glm::length(a / sa - b / sb);
}

}  // namespace rendertest
