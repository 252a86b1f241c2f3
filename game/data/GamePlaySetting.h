#pragma once

#include <vector>

#include "game/data/RewardModel.h"

namespace game {

// From level fromLevel on, the star chest costs openChestNumber stars.
struct ChestStep {
  int fromLevel = 1;
  int openChestNumber = 30;
};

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
  // Ascending by level. A combo pays more stars the longer the board, so one cost cannot fit
  // both the first levels and the last.
  std::vector<ChestStep> openChestSteps;

  // The star chest's cost while the player is on `level`: the last step at or below it, else
  // openChestNumber.
  int ChestCost(int level) const {
    int cost = openChestNumber;
    for (const ChestStep& step : openChestSteps) {
      if (step.fromLevel > level) break;
      cost = step.openChestNumber;
    }
    return cost;
  }
};

}  // namespace game
