#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/views/BaseView.h"

namespace game {

// The victory chest the win view opens every few wins: 10 coins and one random booster, taken
// by watching a rewarded ad or given up.
class RewardVictoryView : public BaseView {
 public:
  static constexpr float OPEN_SECONDS = 1.5f;
  // The opening: the chest pops up, shakes, then bursts open and gives way to the offer.
  static constexpr float POP_SECONDS = 0.3f;
  static constexpr float BURST_AT = 1.1f;
  static constexpr float BURST_SECONDS = 0.3f;
  static constexpr float CLOSE_DELAY = 2.0f;
  static constexpr int CHEST_COINS = 10;
  static constexpr const char* OPEN_PARAMETER = "open";

  // Set when the scene is built.
  engine::Handle<engine::RectTransform> titleTrans;
  engine::Handle<engine::RectTransform> rewardItemTrans;
  engine::Handle<engine::RectTransform> btnGroupTrans;
  engine::Handle<engine::Animator> boxAnim;
  // The light behind the chest and the offer; it turns while the view is up.
  engine::Handle<engine::RectTransform> raysTrans;
  engine::Handle<engine::Image> secondItemSpr;
  std::array<std::string, 3> secondItemArr;  // hint, shuffle, freeze

  // The booster of this showing: 0 hint, 1 shuffle, 2 freeze.
  int secondItemIndex = 0;

  void InitView() override {}
  void ShowView() override;
  void HideView() override;
  // Buttons.
  void Claim();
  void LoseIt();
  // The reward of a watched ad.
  void PayVictoryReward();

 private:
  void ShowOffer(bool shown);
  void PlayOpening(engine::Animator& chest);
  void BurstOpen();
  void FinishOpening();
  void StopOpening();

  // Each showing's timed steps check it is still theirs: a chest shown again restarts them.
  int showing_ = 0;
  engine::TweenHandle pop_;
  engine::TweenHandle wobble_;
  engine::TweenHandle burstScale_;
  engine::TweenHandle burstFade_;
  engine::TweenHandle raysTurn_;
  engine::TweenHandle offerPop_;
};

}  // namespace game
