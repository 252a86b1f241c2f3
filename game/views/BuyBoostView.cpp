/*
 * Sells or gives one booster of currentType, which must be set before ShowView because it picks
 * the icons. Paying and watching an advertisement both end in AddOneBooster, which hands the
 * booster to GameManager.
 */
#include "game/views/BuyBoostView.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "game/managers/AdsControl.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/StoreView.h"

namespace game {

void BuyBoostView::ShowView() {
  BaseView::ShowView();
  const std::string& icon = boostIconList[static_cast<size_t>(currentType)];
  for (const auto& image : {titleIcon, freePack1Icon, freePack2Icon}) {
    if (image) image->sprite = icon;
  }
}

void BuyBoostView::BuyByCoin() {
  PlayButtonSound();
  GameManager* manager = GameManager::Instance();
  // Exactly 400 coins is enough; with 399 this view closes and the store opens instead.
  if (manager->currentCoin < BOOST_COST) {
    HideView();
    manager->uiManager->storeView->ShowView();
    return;
  }
  // Opened before the coins are taken so that the payment and the booster belong to one
  // transaction.
  engine::StoreTransaction saving(*GetServices().store);
  manager->AddCoin(-BOOST_COST);
  AddOneBooster();
  HideView();
}

void BuyBoostView::WatchAds() {
  PlayButtonSound();
  AdsControl* ads = AdsControl::instance.Get();
  if (ads && ads->IsRewardedAdReady()) {
    // The callback holds this view's pointer, so the view must outlive the advertisement.
    ads->ShowRewardedAd([this](const AdReward& reward) { OnAdReward(reward); });
  }
  // Closes either way; with no advertisement ready, nothing is granted.
  HideView();
}

void BuyBoostView::Close() {
  PlayButtonSound();
  HideView();
}

void BuyBoostView::OnAdReward(const AdReward&) { AddOneBooster(); }

void BuyBoostView::AddOneBooster() {
  GameManager* manager = GameManager::Instance();
  switch (currentType) {
    case BoostType::HINT:
      manager->AddHint(1);
      break;
    case BoostType::SHUFFLE:
      manager->AddShuffle(1);
      break;
    case BoostType::FREEZE:
      manager->AddFreeze(1);
      break;
  }
}

}  // namespace game
