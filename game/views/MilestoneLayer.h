#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/data/MileStoneItem.h"
#include "game/views/SliderNode.h"

namespace game {

class MileStoneView;

// The milestone page: level goals, each paying a reward list once its level is reached. The
// views are made on the first refresh and rebound on every later one.
class MilestoneLayer : public SliderNode {
 public:
  std::vector<MileStoneItem> itemList;
  // Makes one milestone view under the given parent.
  std::function<MileStoneView*(engine::Transform& parent)> mileStoneTemplate;
  engine::Handle<engine::GameObject> root;

  void InitNode() override;
  // A reached milestone not taken yet.
  bool HasSomethingToClaim() const override;

  bool ViewsBuilt() const { return viewsBuilt_; }
  const std::vector<engine::Handle<MileStoneView>>& Views() const { return viewList_; }

 private:
  void LoadMilestones();
  void BuildViews();
  void RefreshViews();

  std::vector<engine::Handle<MileStoneView>> viewList_;
  bool viewsBuilt_ = false;
};

}  // namespace game
