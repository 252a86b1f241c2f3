#include "game/views/WinView.h"

#include "game/managers/GameManager.h"

namespace game {

void WinView::NextLevel() {
  PlayButtonSound();
  GameManager::Instance()->CommitStars();
  GameManager::Instance()->NextLevel();
}

}  // namespace game
