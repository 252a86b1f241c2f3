/*
 * Mirrors a row by negating each recorded x when the polled left-handed setting differs from the
 * side last applied; y stays as it is.
 */
#include "game/views/HandedRow.h"

#include "game/managers/PlayerSettings.h"

namespace game {

void HandedRow::Add(engine::RectTransform& element) {
  elements_.push_back({&element, element.AnchoredPosition().x});
  // Update acts only on a change of the setting, so a flipped row must place the newcomer here.
  if (leftHanded_) Apply(true);
}

void HandedRow::Update(float /*deltaTime*/) {
  const bool left = PlayerSettings::LeftHanded();
  if (left != leftHanded_) Apply(left);
}

void HandedRow::Apply(bool leftHanded) {
  leftHanded_ = leftHanded;
  for (const Element& element : elements_) {
    engine::RectTransform* rect = element.rect.Get();
    if (!rect) continue;
    const glm::vec2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({leftHanded ? -element.rightHandedX : element.rightHandedX, at.y});
  }
}

}  // namespace game
