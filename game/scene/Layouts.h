#pragma once

#include "game/scene/SceneContext.h"

namespace game {

class AlbumView;
class BuyBoostView;
class CoinView;
class FailView;
class GameLoadingView;
class GameView;
class HomeView;
class LuckyWheelView;
class OpenLoading;
class PauseView;
class RateView;
class RewardAchievementView;
class RewardRankView;
class RewardVictoryView;
class SettingView;
class TransferView;
class StoreView;
class UnlockStampView;
class WinView;
class FlyingStarRoot;

// A view component on the root of its layout, fading with the root's canvas group.
template <class View>
View* AttachView(engine::CanvasGroup& root) {
  auto* view = root.Owner().template AddComponent<View>();
  view->canvasGroup = &root;
  return view;
}
template <class View>
View* AttachView(const UiKit::Popup& popup) {
  return AttachView<View>(*popup.root);
}

// One builder per view: creates its objects under the canvas, lays them out, and sets the
// view's references. Each lives in its own file; the view stacking order is the call order
// in GameScene.cpp.
HomeView* BuildHomeView(SceneContext& context);
StoreView* BuildStoreView(SceneContext& context);
UnlockStampView* BuildUnlockStampView(SceneContext& context);
AlbumView* BuildAlbumView(SceneContext& context);
RewardRankView* BuildRewardRankView(SceneContext& context);
RewardVictoryView* BuildRewardVictoryView(SceneContext& context);
LuckyWheelView* BuildLuckyWheelView(SceneContext& context);
RewardAchievementView* BuildRewardAchievementView(SceneContext& context);
SettingView* BuildSettingView(SceneContext& context);
// Above the settings, which open it.
TransferView* BuildTransferView(SceneContext& context);
RateView* BuildRateView(SceneContext& context);

// The views of a running level.
GameView* BuildGameView(SceneContext& context);
WinView* BuildWinView(SceneContext& context);
FailView* BuildFailView(SceneContext& context);
PauseView* BuildPauseView(SceneContext& context);
BuyBoostView* BuildBuyBoostView(SceneContext& context);
CoinView* BuildCoinView(SceneContext& context);
GameLoadingView* BuildGameLoadingView(SceneContext& context);

// The loading bar over the first screen at start-up, on a canvas of its own over the views.
OpenLoading* BuildOpenLoading(SceneContext& context);

}  // namespace game
