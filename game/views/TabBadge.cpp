/*
 * Polls a page by accumulated frame time and shows the badge while there is something to claim.
 */
#include "game/views/TabBadge.h"

#include "game/views/SliderNode.h"

namespace game {

void TabBadge::Refresh() {
  sinceCheck_ = 0.0f;
  if (badge) badge->SetActive(page && page->HasSomethingToClaim());
}

void TabBadge::Update(float deltaTime) {
  sinceCheck_ += deltaTime;
  if (sinceCheck_ >= CHECK_INTERVAL) Refresh();
}

}  // namespace game
