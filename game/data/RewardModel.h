/*
 * Pairs a kind of reward with its amount, zero coins by default.
 */
#pragma once

namespace game {

struct RewardModel {
  enum class RewardType { COIN = 0, HINT = 1, SHUFFLE = 2, FREEZE = 3 };

  RewardType rewardType = RewardType::COIN;
  int rewardValue = 0;
};

}  // namespace game
