/*
 * Builds the store, new-card, album and rank-up popups and returns the view of each. A builder
 * asks UiKit for a framed popup, puts the view component on the popup's root object, then adds
 * pictures, labels and buttons to the body. Widgets that change later are stored in the view's
 * fields. Button handlers hold the raw view pointer, so the view has to live as long as its
 * buttons can be tapped.
 */
#include "game/scene/Layouts.h"
#include "game/scene/Sprites.h"
#include "game/views/AlbumView.h"
#include "game/views/RewardRankView.h"
#include "game/views/StoreView.h"
#include "game/views/UnlockStampView.h"

namespace game {
namespace {

// The view goes on the same object as the popup's root component and takes that component as its
// canvas group, so the group it works with covers the whole popup, not just the body.
template <class View>
View* AttachView(const UiKit::Popup& popup) {
  auto* view = popup.root->Owner().template AddComponent<View>();
  view->canvasGroup = popup.root;
  return view;
}

}  // namespace

StoreView* BuildStoreView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup = ui.PopupFrame("StoreView", *context.canvas, "Store", {620.0f, 760.0f});
  auto* view = AttachView<StoreView>(popup);
  engine::Transform& body = *popup.body;
  struct Row {
    const char* name;
    const char* icon;
    float y;
  };
  // Filled in the order of the rows below and read by fixed index after the loop: 0 coins, 1
  // stars, 2 lives. To add or move a row, change those reads, this size and the loop bound
  // together.
  engine::Text* texts[3];
  const Row rows[] = {{"Coins", Sprites::COIN, 200.0f}, {"Stars", Sprites::STAR, 80.0f},
                      {"Lives", Sprites::HEART, -40.0f}};
  for (int i = 0; i < 3; ++i) {
    ui.Picture(std::string(rows[i].name) + "Icon", body, rows[i].icon, Palette::WHITE,
               Anchor::CENTER, {90.0f, 90.0f}, {-150.0f, rows[i].y});
    texts[i] = ui.Label(rows[i].name, body, "0", 52.0f, Palette::INK, Anchor::CENTER,
                        {260.0f, 90.0f}, {60.0f, rows[i].y}, true);
  }
  view->coinTxt = texts[0];
  view->starTxt = texts[1];
  view->heartTxt = texts[2];
  // Stands 70 units under the lives number (-40 to -110) and starts empty, so it shows nothing
  // until a text is set.
  view->heartFullTxt = ui.Label("LivesTimer", body, "", 32.0f, Palette::INK, Anchor::CENTER,
                                {300.0f, 50.0f}, {60.0f, -110.0f});
  ui.Button("CloseButton", body, Palette::GREEN, Anchor::BOTTOM, {300.0f, 110.0f},
            {0.0f, 90.0f}, "Close", [view] { view->Close(); });
  return view;
}

UnlockStampView* BuildUnlockStampView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("UnlockStampView", *context.canvas, "New card!", {600.0f, 700.0f});
  auto* view = AttachView<UnlockStampView>(popup);
  // The view keeps this image; the album sprite is what it shows until another one is set.
  view->icon = ui.Picture("Card", *popup.body, Sprites::ALBUM, Palette::WHITE, Anchor::CENTER,
                          {300.0f, 380.0f}, {0.0f, 40.0f});
  ui.Button("CloseButton", *popup.body, Palette::GREEN, Anchor::BOTTOM, {300.0f, 110.0f},
            {0.0f, 90.0f}, "Collect", [view] { view->HideView(); });
  return view;
}

AlbumView* BuildAlbumView(SceneContext& context) {
  UiKit::Popup popup = context.ui.PopupFrame("AlbumView", *context.canvas, "Album", {640.0f, 900.0f});
  auto* view = AttachView<AlbumView>(popup);
  // This handler plays the button sound itself, before the view is hidden.
  context.ui.Button("CloseButton", *popup.body, Palette::GREEN, Anchor::BOTTOM, {300.0f, 110.0f},
                    {0.0f, 90.0f}, "Close", [view] {
                      BaseView::PlayButtonSound();
                      view->HideView();
                    });
  return view;
}

RewardRankView* BuildRewardRankView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup = ui.PopupFrame("RewardRankView", *context.canvas, "Rank up!", {600.0f, 640.0f});
  auto* view = AttachView<RewardRankView>(popup);
  engine::Transform& body = *popup.body;
  ui.Picture("Medal", body, Sprites::MEDAL_GOLD, Palette::WHITE, Anchor::CENTER, {200.0f, 200.0f},
             {0.0f, 120.0f});
  ui.Picture("CoinIcon", body, Sprites::COIN, Palette::WHITE, Anchor::CENTER, {80.0f, 80.0f},
             {-70.0f, -20.0f});
  view->coinTxt = ui.Label("Amount", body, "x0", 52.0f, Palette::INK, Anchor::CENTER,
                           {200.0f, 80.0f}, {50.0f, -20.0f}, true);
  // The two buttons are 250 wide and centred at -135 and 135, which leaves a gap of 20 between
  // them.
  view->getCoinBtn = ui.Button("GetCoinButton", body, Palette::BLUE, Anchor::BOTTOM,
                               {250.0f, 110.0f}, {-135.0f, 90.0f}, "Claim",
                               [view] { view->GetCoin(); });
  view->getCoinX2Btn = ui.Button("GetCoinX2Button", body, Palette::GREEN, Anchor::BOTTOM,
                                 {250.0f, 110.0f}, {135.0f, 90.0f}, "x2", [view] {
                                   view->GetCoinX2();
                                 }, Sprites::AD);
  return view;
}

}  // namespace game
