/*
 * Keeps the stamp records, their saved values and their cells in step. InitNode first loads the
 * records from the store, then builds the cells or rebinds them, and finally unlocks the stamps
 * the player's level has reached. A stamp's index in stampDataList ties everything together: it is
 * the id in the save keys and the position of its cell in stampList.
 */
#include "game/views/StampLayer.h"

#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "game/managers/GameManager.h"
#include "game/views/CellStamp.h"
#include "game/views/CellTable.h"

namespace game {

void StampLayer::InitNode() {
  LoadStamps();
  if (!cellsBuilt_) {
    BuildCells();
    // A player who restarts at a high level must see the stamps of that level open at once, not
    // after the next level played: a win leads straight into the next one.
    UnlockReachedStamps();
  } else {
    RefreshCells();
  }
}

// Since the index is the id in the keys, reordering stampDataList would hand saved progress to
// other stamps.
void StampLayer::LoadStamps() {
  const engine::KeyValueStore& store = *GetServices().store;
  for (size_t i = 0; i < stampDataList.size(); ++i) {
    StampData& stamp = *stampDataList[i];
    const int id = static_cast<int>(i);
    stamp.stampState = store.GetInt(StampData::StateKey(id));
    stamp.stampProgress = store.GetInt(StampData::ProgressKey(id));
    stamp.isStampClaim = store.GetInt(StampData::ClaimKey(id));
  }
}

bool StampLayer::HasSomethingToClaim() const {
  const engine::KeyValueStore& store = *GetServices().store;
  const int level = GameManager::Instance()->currentLevel;
  for (size_t i = 0; i < stampDataList.size(); ++i) {
    const int id = static_cast<int>(i);
    // The state is tested against CLAIMED, not for UNLOCKED: a full stamp whose level is reached
    // counts even while the save still says locked, because unlocking waits for the page's
    // refresh.
    if (stampDataList[i]->levelUnlock <= level &&
        store.GetInt(StampData::ProgressKey(id)) >= StampData::CARD_COUNT &&
        store.GetInt(StampData::StateKey(id)) != StampData::CLAIMED) {
      return true;
    }
  }
  return false;
}

void StampLayer::BuildCells() {
  cellsBuilt_ = true;
  CellTable* row = nullptr;
  for (size_t i = 0; i < stampDataList.size(); ++i) {
    // Starts a new row at each multiple of CELLS_PER_ROW; with 3 per row, records 0, 3 and 6 would
    // open one.
    if (i % CellTable::CELLS_PER_ROW == 0) {
      row =
          (cellTableTemplate && tableRoot) ? cellTableTemplate(tableRoot->GetTransform()) : nullptr;
      if (row) row->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    CellStamp* cell = (row && row->stampRoot && cellStampTemplate)
                          ? cellStampTemplate(row->stampRoot->GetTransform())
                          : nullptr;
    if (cell) {
      cell->GetTransform().SetLocalScale(glm::vec3(1.0f));
      cell->SetStamp(stampDataList[i]);
    }
    // A cell that could not be made is still added, as a null handle. Skipping it would shift
    // later cells away from their records.
    stampList.emplace_back(cell);
  }
}

void StampLayer::RefreshCells() {
  for (size_t i = 0; i < stampList.size() && i < stampDataList.size(); ++i) {
    if (stampList[i]) stampList[i]->SetStamp(stampDataList[i]);
  }
  // Runs after the rebinding, so a cell told to unlock already holds its current record.
  UnlockReachedStamps();
}

// Judges by the states in memory, so LoadStamps has to run first.
void StampLayer::UnlockReachedStamps() {
  const int level = GameManager::Instance()->currentLevel;
  for (size_t i = 0; i < stampDataList.size(); ++i) {
    const StampData& stamp = *stampDataList[i];
    if (stamp.stampState == StampData::LOCKED && stamp.levelUnlock <= level) {
      UnlockStamp(static_cast<int>(i));
    }
  }
}

void StampLayer::UnlockStamp(int i) {
  if (i < 0 || i >= static_cast<int>(stampDataList.size())) return;
  StampData& stamp = *stampDataList[static_cast<size_t>(i)];
  // A claimed stamp stays claimed: unlocking it again would let it pay its reward twice.
  if (stamp.stampState != StampData::LOCKED) return;
  // Store and record change together: with only the record changed, the next LoadStamps would
  // bring the old state back. The cell comes last and may be null.
  GetServices().store->SetInt(StampData::StateKey(i), StampData::UNLOCKED);
  stamp.stampState = StampData::UNLOCKED;
  if (CellStamp* cell = Cell(i)) cell->Unlock();
}

CellStamp* StampLayer::Cell(int i) const {
  if (i < 0 || i >= static_cast<int>(stampList.size())) return nullptr;
  return stampList[static_cast<size_t>(i)].Get();
}

void StampLayer::Update(float) {
  // With no records there is no index to draw.
  if (!GetServices().input->KeyDown(engine::Key::U) || stampDataList.empty()) return;
  UnlockStamp(GetServices().random->Range(0, static_cast<int>(stampDataList.size())));
}

}  // namespace game
