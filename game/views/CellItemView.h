#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/data/CellItem.h"

namespace game {

// One card of the album: a locked and an unlocked look, each with its rarity stars.
class CellItemView : public engine::Component {
 public:
  engine::Handle<engine::GameObject> lockObj;
  engine::Handle<engine::GameObject> unlockObj;
  engine::Handle<engine::Image> stampIcon;
  std::vector<engine::Handle<engine::GameObject>> unlockStar;
  std::vector<engine::Handle<engine::GameObject>> lockStar;
  CellItem currentItem;

  void SetItem(const CellItem& item, int unlocked, int package);
};

}  // namespace game
