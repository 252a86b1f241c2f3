#pragma once

#include <vector>

#include "game/data/RewardModel.h"

namespace game {

struct GamePlaySetting {
  int colSizeMax = 3;
  int deptSizeMax = 10;
  float tileSizeX = 1.0f;
  float tileSizeY = 1.1f;
  float tileSizeZ = 0.9f;
  int openChestNumber = 30;
  int luckySpinProgressMax = 5;
  int rewardVictoryProgressMax = 3;
  int rankStep = 20;
  int rankRewardBonus = 50;
  int rankingSize = 20;
  std::vector<RewardModel> openChestReward;
  std::vector<RewardModel> unlockStampReward;
  std::vector<RewardModel> rewardPackage1;
  std::vector<RewardModel> rewardPackage2;
  std::vector<RewardModel> rewardPackage3;
};

}  // namespace game
