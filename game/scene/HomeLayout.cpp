#include "game/managers/GameManager.h"
#include "game/scene/Layouts.h"
#include "game/scene/Sprites.h"
#include "game/views/HomeView.h"

namespace game {
namespace {

// A counter pill at the top of the screen: an icon and a value.
engine::Text* Counter(UiKit& ui, engine::Transform& parent, const std::string& name,
                      const std::string& icon, glm::vec2 position) {
  engine::Image* pill = ui.Picture(name, parent, Sprites::PILL, glm::vec4(0, 0, 0, 0.3f),
                                   Anchor::TOP, {200.0f, 64.0f}, position);
  pill->type = engine::Image::Type::SLICED;
  pill->preserveAspect = false;
  engine::Transform& t = pill->Owner().GetTransform();
  ui.Picture("Icon", t, icon, Palette::WHITE, Anchor::LEFT, {72.0f, 72.0f}, {16.0f, 0.0f});
  return ui.Label("Value", t, "0", 36.0f, Palette::WHITE, Anchor::CENTER, {120.0f, 60.0f},
                  {20.0f, 0.0f}, true);
}

}  // namespace

HomeView* BuildHomeView(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::CanvasGroup* root = ui.ViewRoot("HomeView", *context.canvas, false);
  engine::Transform& t = root->Owner().GetTransform();
  auto* view = root->Owner().AddComponent<HomeView>();
  view->canvasGroup = root;

  engine::GameObject* background = ui.Fill("Background", t);
  auto* sky = background->AddComponent<engine::Image>();
  sky->sprite = Sprites::WHITE;
  sky->color = {0.99f, 0.84f, 0.6f, 1.0f};

  view->coinTxt = Counter(ui, t, "Coins", Sprites::COIN, {-230.0f, -70.0f});
  view->starTxt = Counter(ui, t, "Stars", Sprites::STAR, {0.0f, -70.0f});
  view->heartTxt = Counter(ui, t, "Lives", Sprites::HEART, {230.0f, -70.0f});
  view->heartFullTxt = ui.Label("LivesTimer", t, "", 26.0f, Palette::INK, Anchor::TOP,
                                {200.0f, 40.0f}, {230.0f, -130.0f});

  ui.Label("Title", t, "Shelfwise", 110.0f, Palette::INK, Anchor::CENTER, {680.0f, 160.0f},
           {0.0f, 300.0f}, true);
  ui.Picture("Shelf", t, Sprites::CHEST, Palette::WHITE, Anchor::CENTER, {260.0f, 260.0f},
             {0.0f, 60.0f});
  view->levelTxt = ui.Label("Level", t, "Level 1", 56.0f, Palette::INK, Anchor::CENTER,
                            {500.0f, 80.0f}, {0.0f, -160.0f}, true);
  ui.Button("PlayButton", t, Palette::GREEN, Anchor::CENTER, {420.0f, 140.0f}, {0.0f, -300.0f},
            "Play", [view] { view->PlayGame(); });
  return view;
}

}  // namespace game
