#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/data/StampData.h"
#include "game/views/SliderNode.h"

namespace game {

class CellStamp;
class CellTable;

// The stamp page: one stamp per album package, unlocked by level, filled by the package's cards.
// The cells are made on the first refresh and rebound on every later one; both unlock by level.
class StampLayer : public SliderNode {
 public:
  // The records are shared with the cells bound to them, so a claim or an unlock made through
  // either is seen by both.
  std::vector<std::shared_ptr<StampData>> stampDataList;
  std::vector<engine::Handle<CellStamp>> stampList;  // in record order
  // Templates: each makes one row or one cell under the given parent.
  std::function<CellTable*(engine::Transform& parent)> cellTableTemplate;
  std::function<CellStamp*(engine::Transform& parent)> cellStampTemplate;
  engine::Handle<engine::GameObject> tableRoot;

  void InitNode() override;
  // A reached stamp with all its cards, not claimed yet.
  bool HasSomethingToClaim() const override;
  void LoadStamps();
  void BuildCells();
  void RefreshCells();
  void UnlockStamp(int i);
  // Unlocks every locked stamp whose unlock level the player has reached.
  void UnlockReachedStamps();

  bool CellsBuilt() const { return cellsBuilt_; }
  // The cell of stamp i, or null before the cells are built.
  CellStamp* Cell(int i) const;

 protected:
  // The developer shortcut: U unlocks a stamp at random.
  void Update(float deltaTime) override;

 private:
  bool cellsBuilt_ = false;
};

}  // namespace game
