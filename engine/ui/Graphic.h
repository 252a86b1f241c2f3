#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Something the renderer draws in its object's rect, and that can catch taps.
class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  RectTransform* GetRectTransform() const;
  // color.a times every enclosing group's alpha: what the renderer draws with.
  float EffectiveAlpha() const;
  // Whether a tap at this screen point lands on this graphic: active, enabled, a raycast
  // target, not under a group that lets taps through, and the point inside its rect.
  // Alpha plays no part, so an invisible blocker still blocks.
  bool CatchesScreenPoint(glm::vec2 screen) const;
};

}  // namespace engine
