#include "game/views/GameView.h"

#include "game/gameplay/BoardGenerator.h"
#include "game/managers/GameManager.h"

namespace game {

void GameView::InitView() {
  GameManager* manager = GameManager::Instance();
  currentCollectWares = 0;
  manager->inGameStar = 0;
  collectWaresMax = manager->gameBoard->currentLv.totalProductCount * 3;
  comboCount = 0;
  int time = manager->gameBoard->currentLv.time;
  timerMax = time == -1 ? 200 : time;
  currentTime = static_cast<float>(timerMax);
}

void GameView::OnTripleCleared() {
  GameManager* manager = GameManager::Instance();
  currentCollectWares += 3;
  comboCount += 1;
  if (currentCollectWares == collectWaresMax) {
    manager->currentState = GAME_STATE::LEVEL_CLEAR;
    manager->ShowWin();
  }
}

void GameView::AddLevelStars(int count) { GameManager::Instance()->inGameStar += count; }

void GameView::ResumeAfterTimeOut() {
  GameManager::Instance()->currentState = GAME_STATE::IN_GAME;
  currentTime = 60.0f;
}

}  // namespace game
