#include "game/views/FlyingStarRoot.h"

#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/GameView.h"

namespace game {

void FlyingStarRoot::FlyStars(glm::vec3, int count) {
  GameManager::Instance()->uiManager->gameView->AddLevelStars(count);
}

}  // namespace game
