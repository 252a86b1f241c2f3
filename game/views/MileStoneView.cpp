#include "game/views/MileStoneView.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/BaseView.h"
#include "game/views/RewardAchievementView.h"

namespace game {

void MileStoneView::SetItem(const MileStoneItem& item) {
  currentItem = item;
  const int level = GameManager::Instance()->currentLevel;
  if (levelUnlockTxt) levelUnlockTxt->text = LEVEL_PREFIX + std::to_string(item.levelUnlock);
  if (titleTxt) titleTxt->text = item.name;
  if (progressBar) {
    const int goal = item.levelUnlock < 1 ? 1 : item.levelUnlock;
    progressBar->SetFillAmount(static_cast<float>(level) / static_cast<float>(goal));
  }
  if (rewardIcon) rewardIcon->color = level < item.levelUnlock ? lockColor : unLockColor;
  if (item.gotReward == 1 && gotObj) gotObj->SetActive(true);
  if (claimObj) claimObj->SetActive(item.gotReward == 0 && level >= item.levelUnlock);
}

void MileStoneView::Unlock() {
  if (currentItem.gotReward != 0) return;
  GameManager* manager = GameManager::Instance();
  if (manager->currentLevel < currentItem.levelUnlock) return;
  // The one reward view holds one claim at a time: a second taken while it fades in would
  // replace the first, shown taken yet neither paid nor saved.
  if (manager->uiManager && manager->uiManager->rewardAchievementView &&
      manager->uiManager->rewardAchievementView->IsUp()) {
    return;
  }
  BaseView::PlayButtonSound();
  currentItem.gotReward = 1;
  SetItem(currentItem);
  if (manager->uiManager && manager->uiManager->rewardAchievementView) {
    // Taken in the save with its rewards, when they are claimed.
    const std::string rewardKey = MileStoneItem::RewardKey(currentItem.mileStoneID);
    const std::vector<RewardModel>& rewards = currentItem.rewards.empty()
                                                  ? manager->gamePlaySetting.openChestReward
                                                  : currentItem.rewards;
    manager->uiManager->rewardAchievementView->SetRewards(
        rewards, [rewardKey](engine::KeyValueStore& store) { store.SetInt(rewardKey, 1); });
    manager->uiManager->rewardAchievementView->ShowView();
  }
}

}  // namespace game
