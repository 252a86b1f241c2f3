/*
 * Plays the button sound and closes; neither answer is stored here.
 */
#include "game/views/RateView.h"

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
