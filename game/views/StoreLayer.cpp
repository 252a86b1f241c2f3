/*
 * Runs the free-coin offer: a press checks the allowance and the ad, and the reward callback then
 * spends one free ad and adds the coins. The two text updates write this page's labels and pass
 * the call on to the in-level store's view.
 */
#include "game/views/StoreLayer.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "game/managers/AdsControl.h"
#include "game/managers/FreeAdsTimer.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/BaseView.h"
#include "game/views/StoreView.h"

namespace game {
namespace {

// Null while there is no UI manager or store view; callers then update this page alone.
StoreView* TheStoreView() {
  UIManager* ui = GameManager::Instance()->uiManager.Get();
  return ui ? ui->storeView.Get() : nullptr;
}

}  // namespace

void StoreLayer::FreeCoin() {
  BaseView::PlayButtonSound();
  FreeAdsTimer* allowance = GameManager::Instance()->freeAdsTimer.Get();
  if (!allowance || allowance->freeAdsNumber <= 0) return;
  AdsControl* ads = AdsControl::instance.Get();
  if (!ads || !ads->IsRewardedAdReady()) return;
  // The reward arrives later, when this page may be gone, so the callback holds a handle it can
  // test instead of a bare this.
  engine::Handle<StoreLayer> self(this);
  ads->ShowRewardedAd([self](const AdReward& reward) {
    if (self) self->OnFreeCoinReward(reward);
  });
}

void StoreLayer::OnFreeCoinReward(const AdReward&) {
  GameManager* manager = GameManager::Instance();
  // Declared before both changes so that it spans the spent ad and the added coins.
  engine::StoreTransaction saving(*GetServices().store);
  if (FreeAdsTimer* allowance = manager->freeAdsTimer.Get()) allowance->UseFreeAd();
  manager->AddCoin(FREE_COIN_REWARD);
}

void StoreLayer::UpdateFreeAdsTxt() {
  FreeAdsTimer* allowance = GameManager::Instance()->freeAdsTimer.Get();
  if (!allowance) return;
  if (freeAdsValueTxt) freeAdsValueTxt->text = allowance->GetFreeAdsText();
  if (StoreView* view = TheStoreView()) view->UpdateFreeAdsTxt();
}

void StoreLayer::UpdateFreeAdsTimerTxt() {
  FreeAdsTimer* allowance = GameManager::Instance()->freeAdsTimer.Get();
  if (!allowance) return;
  if (freeAdsTimerTxt) freeAdsTimerTxt->text = allowance->GetRecoveryTimeText();
  if (StoreView* view = TheStoreView()) view->UpdateFreeAdsTimerTxt();
}

}  // namespace game
