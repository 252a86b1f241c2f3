#include "game/views/AlbumView.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "game/data/StampData.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/CellItemView.h"
#include "game/views/CellStamp.h"
#include "game/views/StampLayer.h"

namespace game {

void AlbumView::SetPackage(int package, const std::string& name) {
  currentPackage = package;
  packageName = name;
}

void AlbumView::ShowView() {
  BaseView::ShowView();
  if (bookNameTxt) bookNameTxt->text = packageName;
  RefreshCards();
  if (completeObj) completeObj->SetActive(PackageClaimed());
}

bool AlbumView::PackageClaimed() const {
  // The stamp page knows a claim before the save does: that is written with its rewards.
  UIManager* ui = GameManager::Instance()->uiManager.Get();
  StampLayer* stamps = ui ? ui->stampLayer.Get() : nullptr;
  if (stamps && currentPackage >= 0 &&
      currentPackage < static_cast<int>(stamps->stampDataList.size())) {
    return stamps->stampDataList[static_cast<size_t>(currentPackage)]->stampState ==
           StampData::CLAIMED;
  }
  return GetServices().store->GetInt(StampData::StateKey(currentPackage)) == StampData::CLAIMED;
}

void AlbumView::RefreshCards() {
  const engine::KeyValueStore& store = *GetServices().store;
  for (size_t i = 0; i < itemList.size() && i < itemViewList.size(); ++i) {
    CellItemView* view = itemViewList[i].Get();
    if (!view) continue;
    const int unlocked =
        store.GetInt(GameManager::AlbumCardKey(currentPackage, itemList[i].cellID));
    view->SetItem(itemList[i], unlocked, currentPackage);
  }
}

void AlbumView::UnlockAlbumCard(int package, int card) {
  PlayButtonSound();
  engine::KeyValueStore& store = *GetServices().store;
  const std::string key = GameManager::AlbumCardKey(package, card);
  // A card counts once on its stamp, however often it is reported.
  if (store.GetInt(key) != 0) return;
  // The card and its count on the stamp are one fact.
  engine::StoreTransaction saving(store);
  store.SetInt(key, 1);
  RefreshCards();
  UIManager* ui = GameManager::Instance()->uiManager.Get();
  StampLayer* stamps = ui ? ui->stampLayer.Get() : nullptr;
  if (CellStamp* cell = stamps ? stamps->Cell(package) : nullptr) {
    cell->AddProgress();
    return;
  }
  // The stamp page has not made its cells yet (a first run plays on before the first return
  // home): count the card on the saved progress, which the page loads when it builds.
  const std::string progressKey = StampData::ProgressKey(package);
  store.SetInt(progressKey, store.GetInt(progressKey) + 1);
}

}  // namespace game
