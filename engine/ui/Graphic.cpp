/*
 * Combines a graphic's own settings with its rect and the groups above it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return Owner().GetComponent<RectTransform>(); }

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(Owner()); }

// The cheap flags are tested first and the walk up the ancestors last, so only points inside the
// rect pay for it.
bool Graphic::CatchesScreenPoint(glm::vec2 screen) const {
  if (!raycastTarget || !IsActiveAndEnabled()) return false;
  const RectTransform* rect = GetRectTransform();
  if (!rect) return false;
  if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screen)) return false;
  return CanvasGroup::AllowsRaycasts(Owner());
}

}  // namespace engine
