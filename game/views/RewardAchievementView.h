#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/RewardModel.h"
#include "game/views/BaseView.h"

namespace game {

// Shows a list of rewards (the star chest, a milestone, a completed stamp) and pays the whole
// list on one claim.
class RewardAchievementView : public BaseView {
 public:
  static constexpr float CLOSE_DELAY = 2.0f;
  // Before every amount a reward pop-up shows.
  static constexpr const char* AMOUNT_PREFIX = "x";

  // Set when the scene is built.
  engine::Handle<engine::GameObject> coinRewardItem;
  engine::Handle<engine::GameObject> hintRewardItem;
  engine::Handle<engine::GameObject> shuffleRewardItem;
  engine::Handle<engine::GameObject> freezeRewardItem;
  engine::Handle<engine::Text> coinRewardTxt;
  engine::Handle<engine::Text> hintRewardTxt;
  engine::Handle<engine::Text> shuffleRewardTxt;
  engine::Handle<engine::Text> freezeRewardTxt;
  engine::Handle<engine::Button> claimBtn;
  // Distance between the centres of two shown displays.
  float itemSpacing = 150.0f;

  std::vector<RewardModel> rewardList;
  bool hasCoinReward = false;

  // Callers set the list, then show the view. saveClaim writes what marks the claim taken (a
  // chest's stars, a stamp's or a milestone's flag): the claim button saves it together with
  // the rewards, so a kill before the claim leaves the claim open and one after finds both.
  void SetRewards(const std::vector<RewardModel>& list,
                  std::function<void(engine::KeyValueStore&)> saveClaim = {});
  void InitView() override {}
  void ShowView() override;
  void HideView() override;
  // The claim button.
  void Claim();
  void PayRewards();

 private:
  const engine::Handle<engine::GameObject>& ItemOf(RewardModel::RewardType type) const;
  const engine::Handle<engine::Text>& TextOf(RewardModel::RewardType type) const;
  void CentreShownItems();

  std::function<void(engine::KeyValueStore&)> saveClaim_;
};

}  // namespace game
