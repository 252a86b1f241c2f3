#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSizes.h"

namespace engine {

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

}  // namespace engine
