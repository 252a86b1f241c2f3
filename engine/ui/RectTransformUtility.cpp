/*
 * Maps screen points into a rect's local space by casting a ray along world z, so tilted rects are
 * hit-tested correctly too.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              glm::vec2 screen, glm::vec2& local) {
  const glm::mat4& toWorld = rect.GetTransform().LocalToWorld();
  // A transform scaled to zero has no inverse.
  if (std::abs(glm::determinant(toWorld)) < 1e-12f) return false;
  const glm::mat4 toLocal = glm::inverse(toWorld);
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(screen, 0.0f, 1.0f));
  // The w of 0 makes this a direction, which translation does not affect.
  const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
  if (std::abs(direction.z) < 1e-6f) return false;
  // Solves for local z = 0: an origin z of 10 and direction z of 2 give -5.
  const float along = -origin.z / direction.z;
  const glm::vec2 hit = glm::vec2(origin + direction * along);
  if (!std::isfinite(hit.x) || !std::isfinite(hit.y)) return false;
  local = hit;
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        glm::vec2 screen) {
  glm::vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.Rect().Contains(local);
}

}  // namespace engine
