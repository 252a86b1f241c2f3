#include "game/scene/Layouts.h"
#include "game/views/BuyBoostView.h"
#include "game/views/CoinView.h"
#include "game/views/FailView.h"
#include "game/views/GameLoadingView.h"
#include "game/views/GameView.h"
#include "game/views/PauseView.h"
#include "game/views/WinView.h"

namespace game {
namespace {

template <class View>
View* Bare(SceneContext& context, const std::string& name) {
  engine::CanvasGroup* root = context.ui.ViewRoot(name, *context.canvas, false);
  auto* view = root->Owner().AddComponent<View>();
  view->canvasGroup = root;
  return view;
}

}  // namespace

// Placeholders until the in-level views are laid out.
GameView* BuildGameView(SceneContext& c) { return Bare<GameView>(c, "GameView"); }
WinView* BuildWinView(SceneContext& c) {
  WinView* view = Bare<WinView>(c, "WinView");
  c.ui.Button("NextButton", view->Owner().GetTransform(), Palette::GREEN, Anchor::CENTER,
              {300.0f, 110.0f}, {0.0f, -300.0f}, "Next", [view] { view->NextLevel(); });
  return view;
}
FailView* BuildFailView(SceneContext& c) {
  FailView* view = Bare<FailView>(c, "FailView");
  c.ui.Button("CloseButton", view->Owner().GetTransform(), Palette::RED, Anchor::CENTER,
              {300.0f, 110.0f}, {0.0f, -300.0f}, "Give up", [view] { view->Close(); });
  return view;
}
PauseView* BuildPauseView(SceneContext& c) { return Bare<PauseView>(c, "PauseView"); }
BuyBoostView* BuildBuyBoostView(SceneContext& c) { return Bare<BuyBoostView>(c, "BuyBoostView"); }
CoinView* BuildCoinView(SceneContext& c) { return Bare<CoinView>(c, "CoinView"); }
GameLoadingView* BuildGameLoadingView(SceneContext& c) {
  return Bare<GameLoadingView>(c, "GameLoadingView");
}

}  // namespace game

namespace game {

FlyingStarRoot* BuildFlyingStarRoot(SceneContext&) { return nullptr; }

}  // namespace game
