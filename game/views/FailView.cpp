#include "game/views/FailView.h"

#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"

namespace game {

void FailView::Close() {
  PlayButtonSound();
  HideView();
  GameManager::Instance()->livesManager->UseLife();
  GameManager::Instance()->BackToHome();
}

}  // namespace game
