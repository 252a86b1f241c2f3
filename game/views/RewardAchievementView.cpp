/*
 * Shows one display per reward type in a list and pays the list on a claim. SetRewards fills the
 * displays and keeps the callback that marks the claim as taken; ShowView follows it. Claim pays
 * through PayRewards, which runs that callback and adds the rewards in one store transaction. With
 * coins in the list, closing waits for the coin animation. HideView switches the displays off
 * again for the next list.
 */
#include "game/views/RewardAchievementView.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/CoinView.h"

namespace game {

using RewardType = RewardModel::RewardType;

const engine::Handle<engine::GameObject>& RewardAchievementView::ItemOf(RewardType type) const {
  switch (type) {
    case RewardType::HINT:
      return hintRewardItem;
    case RewardType::SHUFFLE:
      return shuffleRewardItem;
    case RewardType::FREEZE:
      return freezeRewardItem;
    // Coins leave the switch for the return below, which also gives a value outside the enum a
    // display.
    case RewardType::COIN:
      break;
  }
  return coinRewardItem;
}

const engine::Handle<engine::Text>& RewardAchievementView::TextOf(RewardType type) const {
  switch (type) {
    case RewardType::HINT:
      return hintRewardTxt;
    case RewardType::SHUFFLE:
      return shuffleRewardTxt;
    case RewardType::FREEZE:
      return freezeRewardTxt;
    case RewardType::COIN:
      break;
  }
  return coinRewardTxt;
}

void RewardAchievementView::SetRewards(const std::vector<RewardModel>& list,
                                       std::function<void(engine::KeyValueStore&)> saveClaim) {
  saveClaim_ = std::move(saveClaim);
  hasCoinReward = false;
  // Claim switches the button off, so each new list has to switch it on again.
  if (claimBtn) claimBtn->interactable = true;
  // A copy: the view outlives any list a caller builds for one showing.
  rewardList = list;
  for (const RewardModel& reward : rewardList) {
    // Displays are only switched on here; HideView is what removes those of the previous list.
    if (const auto& item = ItemOf(reward.rewardType)) item->SetActive(true);
    if (const auto& text = TextOf(reward.rewardType)) {
      text->text = AMOUNT_PREFIX + std::to_string(reward.rewardValue);
    }
    if (reward.rewardType == RewardType::COIN) hasCoinReward = true;
  }
  // Comes after the loop because the layout counts the displays that are active by then.
  CentreShownItems();
}

void RewardAchievementView::CentreShownItems() {
  std::vector<engine::RectTransform*> shown;
  for (const auto* item :
       {&coinRewardItem, &hintRewardItem, &shuffleRewardItem, &freezeRewardItem}) {
    if (!*item || !(*item)->ActiveSelf()) continue;
    if (auto* rect = (*item)->GetComponent<engine::RectTransform>()) shown.push_back(rect);
  }
  if (shown.empty()) return;
  // Places the row evenly about x = 0. With a spacing of 150, three displays land at -150, 0 and
  // 150, two at -75 and 75, and a single one at 0.
  const float first = -0.5f * itemSpacing * static_cast<float>(shown.size() - 1);
  for (size_t i = 0; i < shown.size(); ++i) {
    const glm::vec2 at = shown[i]->AnchoredPosition();
    shown[i]->SetAnchoredPosition({first + itemSpacing * static_cast<float>(i), at.y});
  }
}

void RewardAchievementView::ShowView() {
  BaseView::ShowView();
  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->openGiftSound) audio->openGiftSound->Play();
}

void RewardAchievementView::HideView() {
  BaseView::HideView();
  for (const auto* item :
       {&coinRewardItem, &hintRewardItem, &shuffleRewardItem, &freezeRewardItem}) {
    if (*item) (*item)->SetActive(false);
  }
}

void RewardAchievementView::Claim() {
  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->moreCoinSound) audio->moreCoinSound->Play();
  // Blocks a second tap while the view waits or fades, which would pay the list again.
  if (claimBtn) claimBtn->interactable = false;
  if (!hasCoinReward) {
    PayRewards();
    HideView();
    return;
  }
  CoinView* coins = GameManager::Instance()->uiManager->coinView.Get();
  coins->InitView();
  coins->ShowView();
  coins->PlayCoinFly();
  // Paid before the wait, so the delay below holds up only the closing, not the rewards.
  PayRewards();
  StartRoutine(CLOSE_DELAY, [this] {
    GameManager::Instance()->uiManager->coinView->HideView();
    HideView();
  });
}

void RewardAchievementView::PayRewards() {
  GameManager* manager = GameManager::Instance();
  engine::KeyValueStore& store = *GetServices().store;
  // Opened before the first write and held to the end of the method, so the claim mark and the
  // rewards share one save.
  engine::StoreTransaction saving(store);
  // The exchange empties saveClaim_ before the call, so the callback runs once for each
  // SetRewards.
  if (saveClaim_) std::exchange(saveClaim_, nullptr)(store);
  for (const RewardModel& reward : rewardList)
    manager->AddReward(reward.rewardType, reward.rewardValue);
}

}  // namespace game
