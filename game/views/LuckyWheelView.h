#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/RewardModel.h"
#include "game/views/BaseView.h"

namespace game {

// The lucky wheel the win view opens every few wins: six spins a showing, the first free and
// the others for a rewarded ad each, landing on the six segments in a random order so that
// all six spins win every segment once.
class LuckyWheelView : public BaseView {
 public:
  static constexpr int SEGMENT_COUNT = 6;
  static constexpr float SEGMENT_DEGREES = 60.0f;
  // Every spin makes six full turns before it settles on its segment; one with motion reduced.
  static constexpr float FULL_TURNS_DEGREES = 2160.0f;
  static constexpr float REDUCED_TURNS_DEGREES = 360.0f;
  static constexpr float SPIN_SECONDS = 5.0f;

  struct Segment {
    RewardModel::RewardType type;
    int amount;
  };
  // Segment i comes under the pointer when the wheel stands at i × SEGMENT_DEGREES.
  static constexpr std::array<Segment, SEGMENT_COUNT> SEGMENTS = {{
      {RewardModel::RewardType::HINT, 1},
      {RewardModel::RewardType::COIN, 20},
      {RewardModel::RewardType::SHUFFLE, 1},
      {RewardModel::RewardType::COIN, 10},
      {RewardModel::RewardType::FREEZE, 1},
      {RewardModel::RewardType::COIN, 5},
  }};
  static std::string AmountText(const Segment& segment);

  // Set when the scene is built.
  engine::Handle<engine::RectTransform> rootItemTrans;
  engine::Handle<engine::GameObject> resultObject;
  engine::Handle<engine::Image> rewardIcon;
  engine::Handle<engine::Text> rewardValueTxt;
  std::string coinSpr;
  std::string hintSpr;
  std::string shuffleSpr;
  std::string freezeSpr;
  std::array<engine::Handle<engine::GameObject>, SEGMENT_COUNT> selectObjList;
  engine::Handle<engine::GameObject> freeBtn;
  engine::Handle<engine::GameObject> adsBtn;
  engine::Handle<engine::GameObject> closeBtn;
  engine::Handle<engine::GameObject> closeTextBtn;

  // Prepares a showing: six spins in a new order, the first one free.
  void InitView() override;
  // Buttons.
  void FreeSpin();
  void WatchAdsSpin();
  void Close();

  void Spin();
  void ShowSpinResult();

  int ResultIndex() const { return resultIndex_; }
  int SpinsLeft() const { return spinsLeft_; }
  const std::vector<int>& SpinOrder() const { return spinOrder_; }

 private:
  const std::string& PictureOf(RewardModel::RewardType type) const;
  // Which of the buttons under the wheel are on screen; the rest are hidden.
  struct ButtonsShown {
    bool free = false;
    bool ads = false;
    bool close = false;
    bool closeText = false;
  };
  void ShowButtons(const ButtonsShown& shown);

  int resultIndex_ = 0;
  std::vector<int> spinOrder_;
  int spinsLeft_ = 0;
};

}  // namespace game
