/*
 * Sizes an image from the sprite registry and works out the rect to draw, which can reach past its
 * layout rect. The bleed is measured in screen pixels, then converted back to local units through
 * the transform's scale.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSizes.h"

namespace engine {

// NaN is caught first because clamp's comparisons are false for it and would let it through.
void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  std::optional<glm::vec2> size = SpriteSizes::Find(sprite);
  if (!rect || !size) return;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, size->x);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::VERTICAL, size->y);
}

UiRect Image::DrawnRect() const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return {};
  UiRect r = rect->Rect();
  if (!bleedToScreenEdge) return r;
  const Canvas* canvas = nullptr;
  // The search starts at the image's own object and takes the nearest canvas.
  for (const Transform* t = &GetTransform(); t && !canvas; t = t->Parent()) {
    canvas = t->Owner().GetComponent<Canvas>();
  }
  const RectTransform* canvasRect = canvas ? canvas->GetRectTransform() : nullptr;
  const glm::mat4& toWorld = GetTransform().LocalToWorld();
  const float sx = toWorld[0][0], sy = toWorld[1][1];
  // The scales are divisors below, so a collapsed or mirrored image keeps its plain rect.
  if (!canvasRect || sx <= 0.0f || sy <= 0.0f) return r;
  // In screen pixels: this rect, the canvas's and the screen's.
  const glm::vec2 low(toWorld * glm::vec4(r.Min(), 0.0f, 1.0f));
  const glm::vec2 high(toWorld * glm::vec4(r.Max(), 0.0f, 1.0f));
  const auto corners = canvasRect->WorldCorners();
  const glm::vec2 canvasLow(corners[0]), canvasHigh(corners[2]);
  const Screen& screen = GetServices().screen;
  constexpr float NEAR_EDGE = 1.0f;
  glm::vec2 grownLow = low, grownHigh = high;
  // The min leaves a side already past the screen's edge where it is.
  if (low.x <= canvasLow.x + NEAR_EDGE) grownLow.x = std::min(low.x, 0.0f);
  if (low.y <= canvasLow.y + NEAR_EDGE) grownLow.y = std::min(low.y, 0.0f);
  if (high.x >= canvasHigh.x - NEAR_EDGE) {
    grownHigh.x = std::max(high.x, static_cast<float>(screen.width));
  }
  if (high.y >= canvasHigh.y - NEAR_EDGE) {
    grownHigh.y = std::max(high.y, static_cast<float>(screen.height));
  }
  // With scale 2 and both left edges at pixel 40, x moves 20 units left and the width grows by 20.
  r.x -= (low.x - grownLow.x) / sx;
  r.y -= (low.y - grownLow.y) / sy;
  r.width += (low.x - grownLow.x + grownHigh.x - high.x) / sx;
  r.height += (low.y - grownLow.y + grownHigh.y - high.y) / sy;
  return r;
}

}  // namespace engine
