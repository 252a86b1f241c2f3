#include "game/views/FailView.h"

#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/views/GameView.h"
#include "game/views/StoreView.h"

namespace game {

void FailView::HideView() {
  // However it closes, a tap during the fade-out is no answer.
  answered_ = true;
  BaseView::HideView();
}

void FailView::ShowView() {
  answered_ = false;
  BaseView::ShowView();
}

void FailView::Close() {
  PlayButtonSound();
  if (answered_) return;
  answered_ = true;
  HideView();
  GameManager* manager = GameManager::Instance();
  // The day's puzzle is free to try: giving it up costs no life.
  if (manager->livesManager && !manager->playingDaily) manager->livesManager->UseLife();
  manager->BackToHome();
}

void FailView::ResumeByAds() {
  PlayButtonSound();
  if (answered_) return;
  answered_ = true;
  GameManager::Instance()->uiManager->gameView->ResumeAfterTimeOut();
  HideView();
}

void FailView::ResumeByCoin() {
  PlayButtonSound();
  if (answered_) return;
  GameManager* manager = GameManager::Instance();
  if (manager->currentCoin < CONTINUE_COST) {
    manager->uiManager->storeView->ShowView();
    return;
  }
  answered_ = true;
  manager->uiManager->gameView->ResumeAfterTimeOut();
  HideView();
  manager->AddCoin(-CONTINUE_COST);
}

}  // namespace game
