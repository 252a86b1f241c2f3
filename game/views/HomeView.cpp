#include "game/views/HomeView.h"

#include "engine/core/Log.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/views/GameLoadingView.h"
#include "game/views/StoreView.h"

namespace game {

void HomeView::InitView() {
  RefreshCoinText();
  RefreshStarText();
  if (levelTxt) levelTxt->text = "Level " + std::to_string(GameManager::Instance()->currentLevel);
  OnLivesChanged();
  OnTimeToNextLifeChanged();
}

void HomeView::ShowView() { BaseView::ShowView(); }

void HomeView::HideView() {
  BaseView::HideView();
  PlayButtonSound();
}

void HomeView::RefreshCoinText() {
  if (coinTxt) coinTxt->text = std::to_string(GameManager::Instance()->currentCoin);
}

void HomeView::RefreshStarText() {
  if (starTxt) starTxt->text = std::to_string(GameManager::Instance()->currentStar);
}

void HomeView::OnLivesChanged() {
  LivesManager* lives = GameManager::Instance()->livesManager.Get();
  if (!lives) return;
  engine::Log::Debug("lives: " + lives->GetLivesText());
  if (heartTxt) heartTxt->text = lives->GetLivesText();
  GameManager::Instance()->uiManager->storeView->OnLivesChanged();
}

void HomeView::OnTimeToNextLifeChanged() {
  LivesManager* lives = GameManager::Instance()->livesManager.Get();
  if (!lives) return;
  if (heartFullTxt) heartFullTxt->text = lives->GetRecoveryTimeText();
  GameManager::Instance()->uiManager->storeView->OnTimeToNextLifeChanged();
}

void HomeView::PlayGame() {
  GameManager* manager = GameManager::Instance();
  LivesManager* lives = manager->livesManager.Get();
  if (lives && lives->lives <= 0) {
    // No life left: the store is where lives come back.
    PlayButtonSound();
    manager->uiManager->storeView->InitView();
    manager->uiManager->storeView->ShowView();
    return;
  }
  engine::Log::Info("play level " + std::to_string(manager->currentLevel));
  manager->PlayLevel();
  manager->uiManager->gameLoadingView->ShowView();
}

}  // namespace game
