/*
 * Fills the bar by the share of time passed, 0.75 of 1.5 seconds giving half, and closes on the
 * frame that would reach timeLoading.
 */
#include "game/views/OpenLoading.h"

#include "engine/core/GameObject.h"

namespace game {

void OpenLoading::Update(float deltaTime) {
  if (timeLoading > elapsedTime_ + deltaTime) {
    elapsedTime_ += deltaTime;
    if (loadingBar) loadingBar->SetFillAmount(elapsedTime_ / timeLoading);
    return;
  }
  CloseLoading();
}

void OpenLoading::CloseLoading() { Owner().SetActive(false); }

}  // namespace game
