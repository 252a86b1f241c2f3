/*
 * Copies figures held by GameManager and its managers into the store's labels, each label having
 * its own method. The view keeps no figures itself, so a label stays as it was until its method
 * runs again. InitView fills only the coin and star labels; the lives and free-ads labels wait for
 * their own handlers to be called.
 */
#include "game/views/StoreView.h"

#include "game/managers/FreeAdsTimer.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/views/StoreLayer.h"

namespace game {

void StoreView::InitView() {
  RefreshCoinText();
  RefreshStarText();
}

void StoreView::RefreshCoinText() {
  if (coinTxt) coinTxt->text = std::to_string(GameManager::Instance()->currentCoin);
}

void StoreView::RefreshStarText() {
  if (starTxt) starTxt->text = std::to_string(GameManager::Instance()->currentStar);
}

void StoreView::OnLivesChanged() {
  LivesManager* lives = GameManager::Instance()->livesManager.Get();
  if (lives && heartTxt) heartTxt->text = lives->GetLivesText();
}

void StoreView::OnTimeToNextLifeChanged() {
  LivesManager* lives = GameManager::Instance()->livesManager.Get();
  if (lives && heartFullTxt) heartFullTxt->text = lives->GetRecoveryTimeText();
}

void StoreView::UpdateFreeAdsTxt() {
  FreeAdsTimer* allowance = GameManager::Instance()->freeAdsTimer.Get();
  if (allowance && freeAdsValueTxt) freeAdsValueTxt->text = allowance->GetFreeAdsText();
}

void StoreView::UpdateFreeAdsTimerTxt() {
  FreeAdsTimer* allowance = GameManager::Instance()->freeAdsTimer.Get();
  if (allowance && freeAdsTimerTxt) freeAdsTimerTxt->text = allowance->GetRecoveryTimeText();
}

void StoreView::FreeCoin() {
  UIManager* ui = GameManager::Instance()->uiManager.Get();
  // The layer takes the whole press when there is one; the click is played here only when nobody
  // else handles the button.
  if (ui && ui->storeLayer) {
    ui->storeLayer->FreeCoin();
  } else {
    PlayButtonSound();
  }
}

void StoreView::Close() {
  PlayButtonSound();
  HideView();
}

}  // namespace game
