#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/MileStoneItem.h"

namespace game {

// One milestone: its level, how far the player has come, and a reward taken once.
class MileStoneView : public engine::Component {
 public:
  static constexpr const char* LEVEL_PREFIX = "Level ";

  engine::Handle<engine::Image> rewardIcon;
  engine::Handle<engine::Text> levelUnlockTxt;
  engine::Handle<engine::Text> titleTxt;
  engine::Handle<engine::Image> progressBar;
  glm::vec4 lockColor{0.45f, 0.45f, 0.45f, 1.0f};
  glm::vec4 unLockColor{1.0f};
  engine::Handle<engine::GameObject> gotObj;
  // Shown while the milestone is reached and not taken: the row asks to be tapped.
  engine::Handle<engine::GameObject> claimObj;
  MileStoneItem currentItem;

  void SetItem(const MileStoneItem& item);
  // The milestone's button.
  void Unlock();
};

}  // namespace game
