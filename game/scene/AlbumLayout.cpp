#include "game/scene/Layouts.h"
#include "game/scene/Sprites.h"
#include "game/views/AlbumView.h"
#include "game/views/UnlockStampView.h"

namespace game {

UnlockStampView* BuildUnlockStampView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("UnlockStampView", *context.canvas, "New card!", {600.0f, 700.0f});
  auto* view = AttachView<UnlockStampView>(popup);
  view->icon = ui.Picture("Card", *popup.body, Sprites::ALBUM, Palette::WHITE, Anchor::CENTER,
                          {300.0f, 380.0f}, {0.0f, 40.0f});
  ui.Button("CloseButton", *popup.body, Palette::GREEN, Anchor::BOTTOM, {300.0f, 110.0f},
            {0.0f, 90.0f}, "Collect", [view] { view->HideView(); });
  return view;
}

AlbumView* BuildAlbumView(SceneContext& context) {
  UiKit::Popup popup =
      context.ui.PopupFrame("AlbumView", *context.canvas, "Album", {640.0f, 900.0f});
  auto* view = AttachView<AlbumView>(popup);
  context.ui.Button("CloseButton", *popup.body, Palette::GREEN, Anchor::BOTTOM, {300.0f, 110.0f},
                    {0.0f, 90.0f}, "Close", [view] {
                      BaseView::PlayButtonSound();
                      view->HideView();
                    });
  return view;
}

}  // namespace game
