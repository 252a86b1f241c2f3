#include "game/views/RateView.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"

namespace game {

void RateView::Rate() {
  PlayButtonSound();
  HideView();
}

void RateView::No() {
  PlayButtonSound();
  HideView();
}

}  // namespace game
