#include "game/views/StoreView.h"

#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"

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

void StoreView::Close() {
  PlayButtonSound();
  HideView();
}

}  // namespace game
