#include "game/scene/HomePages.h"
#include "game/scene/Layouts.h"
#include "game/scene/Sprites.h"
#include "game/views/StoreLayer.h"
#include "game/views/StoreView.h"

namespace game {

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
  engine::Text* texts[3];
  const Row rows[] = {{"Coins", Sprites::COIN, 200.0f},
                      {"Stars", Sprites::STAR, 80.0f},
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
  view->heartFullTxt = ui.Label("LivesTimer", body, "", 32.0f, Palette::INK, Anchor::CENTER,
                                {300.0f, 50.0f}, {60.0f, -110.0f});
  ui.Button("CloseButton", body, Palette::GREEN, Anchor::BOTTOM, {300.0f, 110.0f}, {0.0f, 90.0f},
            "Close", [view] { view->Close(); });
  return view;
}

StoreLayer* BuildStoreLayer(SceneContext&, engine::GameObject& page) {
  return page.AddComponent<StoreLayer>();
}

}  // namespace game
