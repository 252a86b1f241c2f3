/*
 * Joins the manager's screen signals to the views held by the UI manager, so a change announced by
 * the manager reaches the views without it calling them here. Listeners go through On, which ties
 * each one to the object that owns the view. One question runs the other way, whether a popup is
 * up over a level, and the manager gets a callback for it. The view handles must be filled before
 * WireScreens runs.
 */
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/scene/Subsystems.h"
#include "game/views/AlbumView.h"
#include "game/views/FailView.h"
#include "game/views/GameLoadingView.h"
#include "game/views/GameView.h"
#include "game/views/HomeView.h"
#include "game/views/PauseView.h"
#include "game/views/RewardRankView.h"
#include "game/views/StoreView.h"
#include "game/views/UnlockStampView.h"
#include "game/views/WinView.h"

namespace game {
namespace {

// Connects `signal` to `call` on `view` for as long as the view's object lives.
template <class View, class Call, class... Args>
void On(engine::Signal<Args...>& signal, const engine::Handle<View>& view, Call call) {
  // A handle that is empty now gets no listener at all; filling it later does not connect it.
  if (!view) return;
  signal.Connect(view->Owner(), [view, call](Args... args) {
    // Tested again on each call, since the view may have gone after connecting.
    if (view) call(*view, args...);
  });
}

}  // namespace

void WireScreens(GameManager& manager, const UIManager& ui) {
  GameManager::Screens& screens = manager.screens;
  // Within one signal the listeners run in the order they connect here, which is the order
  // the views are brought up in.
  On(screens.homeOpened, ui.homeView, [](HomeView& home) {
    home.InitView();
    home.ShowView();
  });
  On(screens.homeOpened, ui.storeView, [](StoreView& store) { store.InitView(); });
  On(screens.homeClosed, ui.homeView, [](HomeView& home) { home.HideView(); });
  On(screens.levelOpened, ui.gameView, [](GameView& hud) {
    hud.InitView();
    hud.ShowView();
  });
  On(screens.levelClosed, ui.gameView, [](GameView& hud) { hud.HideView(); });
  On(screens.loadingShown, ui.gameLoadingView,
     [](GameLoadingView& loading) { loading.ShowView(); });
  On(screens.winShown, ui.winView, [](WinView& win) {
    win.InitView();
    win.ShowView();
  });
  On(screens.winClosed, ui.winView, [](WinView& win) { win.HideView(); });
  On(screens.failShown, ui.failView, [](FailView& fail) { fail.ShowView(); });
  On(screens.coinsChanged, ui.homeView, [](HomeView& home) { home.RefreshCoinText(); });
  On(screens.coinsChanged, ui.storeView, [](StoreView& store) { store.RefreshCoinText(); });
  On(screens.starsChanged, ui.homeView, [](HomeView& home) { home.RefreshStarText(); });
  On(screens.starsChanged, ui.storeView, [](StoreView& store) { store.RefreshStarText(); });
  On(screens.boostersChanged, ui.gameView, [](GameView& hud) { hud.RefreshBoosters(); });
  // The album is updated before the stamp popup shows for the same card.
  On(screens.cardUnlocked, ui.albumView,
     [](AlbumView& album, int package, int card) { album.UnlockAlbumCard(package, card); });
  On(screens.cardUnlocked, ui.unlockStampView, [](UnlockStampView& stamp, int package, int card) {
    stamp.SetCard(package, card);
    stamp.ShowView();
  });

  // The callback keeps its own copies of these handles, so it stays usable after this function
  // returns.
  const engine::Handle<BaseView> popups[] = {ui.pauseView, ui.rwRankView, ui.unlockStampView};
  screens.levelPopupUp = [popups] {
    for (const engine::Handle<BaseView>& popup : popups) {
      // An empty handle counts as not up, and the search goes on to the next popup.
      if (popup && popup->IsUp()) return true;
    }
    return false;
  };
}

}  // namespace game
