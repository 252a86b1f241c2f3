#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle in some local space: (x, y) is the minimum (bottom-left) corner.
struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Borders count as inside; a rect of negative size contains nothing.
  bool Contains(glm::vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }

  friend bool operator==(const UiRect& a, const UiRect& b) = default;
};

}  // namespace engine
