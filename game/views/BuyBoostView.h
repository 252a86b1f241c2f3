#pragma once

#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/views/BaseView.h"

namespace game {

struct AdReward;

// The offer that opens on a booster with an empty stock: one booster for coins, or one for
// watching a rewarded advertisement. The level keeps running under it.
class BuyBoostView : public BaseView {
 public:
  enum class BoostType { HINT = 0, SHUFFLE = 1, FREEZE = 2 };

  static constexpr int BOOST_COST = 400;

  BoostType currentType = BoostType::HINT;
  engine::Handle<engine::Image> titleIcon;
  engine::Handle<engine::Image> freePack1Icon;
  engine::Handle<engine::Image> freePack2Icon;
  std::array<std::string, 3> boostIconList;  // indexed by BoostType

  void InitView() override {}
  void ShowView() override;

  // Buttons.
  void BuyByCoin();
  void WatchAds();
  void Close();

  // The rewarded advertisement was watched to the end.
  void OnAdReward(const AdReward& reward);

 private:
  void AddOneBooster();
};

}  // namespace game
