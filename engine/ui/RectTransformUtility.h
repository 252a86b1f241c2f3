#pragma once

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

// Screen and rect conversions for the overlay UI, where world space is screen pixels.
class RectTransformUtility {
 public:
  // The screen point in the rect's local space (pivot at the origin), found where the ray
  // into the screen meets the rect's plane. False when the plane is edge-on or the transform
  // is degenerate (scaled to zero), and then `local` is left alone.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                 glm::vec2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen);
};

}  // namespace engine
