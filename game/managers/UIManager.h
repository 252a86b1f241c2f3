/*
 * Gives code that holds this component a direct handle to each view, without a search through the
 * scene. It has no logic of its own: whoever builds the scene fills the handles, and other code
 * reads them.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Declared only by name, so including this header does not pull in the views' headers. Code that
// calls into a view must include that view's own header.
class AlbumView;
class BuyBoostView;
class CoinView;
class FailView;
class GameLoadingView;
class GameView;
class HomeView;
class LuckyWheelView;
class PauseView;
class RateView;
class RewardAchievementView;
class RewardRankView;
class RewardVictoryView;
class SettingView;
class StampLayer;
class StoreLayer;
class StoreView;
class UnlockStampView;
class WinView;

// The registry of every view; all set when the scene is built and never changed.
class UIManager : public engine::Component {
 public:
  engine::Handle<GameView> gameView;
  engine::Handle<WinView> winView;
  engine::Handle<HomeView> homeView;
  engine::Handle<GameLoadingView> gameLoadingView;
  engine::Handle<RewardRankView> rwRankView;
  engine::Handle<CoinView> coinView;
  engine::Handle<PauseView> pauseView;
  engine::Handle<FailView> failView;
  engine::Handle<RewardVictoryView> rewardVictoryView;
  engine::Handle<LuckyWheelView> luckyWheelView;
  engine::Handle<AlbumView> albumView;
  engine::Handle<RewardAchievementView> rewardAchievementView;
  engine::Handle<SettingView> settingView;
  engine::Handle<RateView> rateView;
  engine::Handle<BuyBoostView> buyBoostView;
  // StoreLayer and StoreView are separate types with a handle each.
  engine::Handle<StoreLayer> storeLayer;
  engine::Handle<StampLayer> stampLayer;
  engine::Handle<StoreView> storeView;
  engine::Handle<UnlockStampView> unlockStampView;
};

}  // namespace game
