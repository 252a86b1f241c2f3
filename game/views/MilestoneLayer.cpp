/*
 * Feeds the saved claims and the player's level into the milestone rows. InitNode reloads the
 * items first, then builds the rows once or rebinds the existing ones. Rows pair with items by
 * index, and that index is also the ID in the save key.
 */
#include "game/views/MilestoneLayer.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "game/managers/GameManager.h"
#include "game/views/MileStoneView.h"

namespace game {

void MilestoneLayer::InitNode() {
  LoadMilestones();
  if (!viewsBuilt_) {
    BuildViews();
  } else {
    RefreshViews();
  }
}

void MilestoneLayer::LoadMilestones() {
  const engine::KeyValueStore& store = *GetServices().store;
  const int level = GameManager::Instance()->currentLevel;
  for (size_t i = 0; i < itemList.size(); ++i) {
    itemList[i].progressValue = level;
    itemList[i].gotReward = store.GetInt(MileStoneItem::RewardKey(static_cast<int>(i)));
  }
}

// Reads the store rather than itemList, so the answer does not depend on InitNode having run.
bool MilestoneLayer::HasSomethingToClaim() const {
  const engine::KeyValueStore& store = *GetServices().store;
  const int level = GameManager::Instance()->currentLevel;
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (level >= itemList[i].levelUnlock &&
        store.GetInt(MileStoneItem::RewardKey(static_cast<int>(i))) == 0) {
      return true;
    }
  }
  return false;
}

void MilestoneLayer::BuildViews() {
  viewsBuilt_ = true;
  for (const MileStoneItem& item : itemList) {
    MileStoneView* view =
        (mileStoneTemplate && root) ? mileStoneTemplate(root->GetTransform()) : nullptr;
    if (view) {
      view->GetTransform().SetLocalScale(glm::vec3(1.0f));
      view->SetItem(item);
    }
    // A null view is kept too, so that viewList_[i] stays paired with itemList[i]; RefreshViews
    // skips it.
    viewList_.emplace_back(view);
  }
}

void MilestoneLayer::RefreshViews() {
  for (size_t i = 0; i < viewList_.size() && i < itemList.size(); ++i) {
    if (viewList_[i]) viewList_[i]->SetItem(itemList[i]);
  }
}

}  // namespace game
