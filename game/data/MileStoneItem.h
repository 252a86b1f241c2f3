#pragma once

#include <string>
#include <vector>

#include "game/data/RewardModel.h"

namespace game {

// A level goal of the milestone page; taken once for a reward list.
struct MileStoneItem {
  // Save key of the taken flag: a prefix and the milestone number.
  static constexpr const char* REWARD_PREFIX = "Milestone.Reward";
  static std::string RewardKey(int milestone) { return REWARD_PREFIX + std::to_string(milestone); }

  int mileStoneID = 0;  // its position in the page's list
  int levelUnlock = 1;
  int gotReward = 0;
  int progressValue = 0;
  std::string name;
  // What taking it pays; empty pays the star chest's reward list.
  std::vector<RewardModel> rewards;
};

}  // namespace game
