#include "engine/ui/UiBuilder.h"
#include "game/data/Sprites.h"
#include "game/scene/Layouts.h"
#include "game/scene/UiPaths.h"
#include "game/views/WinView.h"

namespace game {
namespace {

constexpr float BANNER_Y = 340.0f;
constexpr float CONTENT_Y = -120.0f;
constexpr float BUTTONS_Y = -190.0f;  // in the content

engine::CanvasGroup* Group(UiKit& ui, engine::Transform& parent, const std::string& name,
                           glm::vec2 size, glm::vec2 position) {
  engine::GameObject* node = ui.Node(name, parent, Anchor::CENTER, size, position);
  return node->AddComponent<engine::CanvasGroup>();
}

engine::Image* Sliced(engine::Image* image) {
  image->type = engine::Image::Type::SLICED;
  image->preserveAspect = false;
  return image;
}

void BuildBanner(UiKit& ui, engine::Transform& root, WinView* view) {
  engine::Image* light = ui.Picture("Light", root, Sprites::RAYS, {1.0f, 0.88f, 0.45f, 0.55f},
                                    Anchor::CENTER, {880.0f, 880.0f}, {0.0f, BANNER_Y});
  light->raycastTarget = false;
  view->lightTrans = light->GetRectTransform();

  engine::Image* banner = ui.Picture("Banner", root, Sprites::BANNER, Palette::ORANGE,
                                     Anchor::CENTER, {620.0f, 150.0f}, {0.0f, BANNER_Y});
  banner->preserveAspect = false;
  engine::Transform& t = banner->Owner().GetTransform();
  ui.Label("Title", t, "Level complete!", 54.0f, Palette::WHITE, Anchor::CENTER, {560.0f, 100.0f},
           {0.0f, 8.0f}, true);
  const struct {
    float x, y, size;
  } stars[] = {{-130.0f, 96.0f, 96.0f}, {0.0f, 124.0f, 128.0f}, {130.0f, 96.0f, 96.0f}};
  for (int i = 0; i < 3; ++i) {
    ui.Picture("Star" + std::to_string(i + 1), t, Sprites::STAR, Palette::WHITE, Anchor::CENTER,
               {stars[i].size, stars[i].size}, {stars[i].x, stars[i].y});
  }
  view->victoryBanner = banner->GetRectTransform();
}

// A row with an icon, a caption, a bar and its value-and-maximum text.
void ProgressRow(UiKit& ui, engine::Transform& parent, const std::string& name,
                 const std::string& icon, const std::string& caption, glm::vec4 color, float y,
                 engine::Handle<engine::Text>& text, engine::Handle<engine::Image>& fill) {
  ui.Picture(name + "Icon", parent, icon, Palette::WHITE, Anchor::CENTER, {76.0f, 76.0f},
             {-224.0f, y});
  engine::Text* label = ui.Label(name + "Caption", parent, caption, 26.0f, Palette::INK,
                                 Anchor::CENTER, {360.0f, 34.0f}, {30.0f, y + 24.0f}, true);
  label->alignment = engine::Text::Alignment::LEFT;
  engine::Image* bar =
      ui.Bar(name + "Bar", parent, color, Anchor::CENTER, {360.0f, 30.0f}, {30.0f, y - 14.0f});
  fill = bar;
  text = ui.Label(name + "Text", parent, "0/0", 24.0f, Palette::WHITE, Anchor::CENTER,
                  {360.0f, 30.0f}, {30.0f, y - 14.0f}, true);
}

void BuildMultiplierBar(UiKit& ui, engine::Transform& content, WinView* view) {
  // Low enough that the arrow riding over the bar stays clear of the lucky-wheel row above.
  engine::CanvasGroup* group = Group(ui, content, "AdsMulti", {440.0f, 120.0f}, {0.0f, -84.0f});
  view->adsMulti = group;
  // The bar's centre is the origin of the arrow's sweep, from -200 to 200.
  engine::GameObject* bar =
      ui.Node("Bar", group->Owner().GetTransform(), Anchor::CENTER, {400.0f, 54.0f}, {0, -14});
  engine::Transform& barT = bar->GetTransform();
  struct Zone {
    float low, high;
    int multiplier;
  };
  const Zone zones[] = {{-200, -150, 2}, {-150, -75, 3}, {-75, -20, 4}, {-20, 20, 5},
                        {20, 75, 4},     {75, 150, 3},   {150, 200, 2}};
  const glm::vec4 colours[] = {Palette::BLUE, Palette::GREEN, Palette::ORANGE, Palette::RED};
  for (const Zone& zone : zones) {
    const float width = zone.high - zone.low;
    const glm::vec2 centre{(zone.low + zone.high) * 0.5f, 0.0f};
    engine::Image* segment =
        ui.Picture("Zone" + std::to_string(static_cast<int>(zone.low)), barT, Sprites::WHITE,
                   colours[zone.multiplier - 2], Anchor::CENTER, {width - 2.0f, 54.0f}, centre);
    segment->preserveAspect = false;
    ui.Label("Label", segment->Owner().GetTransform(), WinView::MultiplierLabel(zone.multiplier),
             22.0f, Palette::WHITE, Anchor::CENTER, {width, 40.0f}, {0.0f, 0.0f}, true);
  }
  engine::Image* arrow = ui.Picture("Arrow", barT, Sprites::ARROW_DOWN, Palette::WHITE,
                                    Anchor::CENTER, {48.0f, 48.0f}, {-200.0f, 50.0f});
  view->arrowTrans = arrow->GetRectTransform();
}

void BuildButtons(UiKit& ui, engine::Transform& content, WinView* view) {
  engine::CanvasGroup* claimGroup =
      Group(ui, content, "BtnGroup", {380.0f, 110.0f}, {0.0f, BUTTONS_Y});
  view->btnGroup = claimGroup;
  engine::Button* claim = ui.Button(
      UiPaths::Name(UiPaths::WIN_CLAIM), claimGroup->Owner().GetTransform(), Palette::GREEN,
      Anchor::CENTER, {380.0f, 110.0f}, {0, 0}, "", [view] { view->ClaimRW(); });
  engine::Transform& claimT = claim->Owner().GetTransform();
  ui.Picture("AdIcon", claimT, Sprites::AD, Palette::WHITE, Anchor::LEFT, {70.0f, 70.0f},
             {22.0f, 2.0f});
  ui.Label("Label", claimT, "Claim", 44.0f, Palette::WHITE, Anchor::CENTER, {160.0f, 80.0f},
           {-10.0f, 2.0f}, true);
  engine::Image* pill =
      Sliced(ui.Picture("Multiplier", claimT, Sprites::PILL, {0.0f, 0.0f, 0.0f, 0.25f},
                        Anchor::RIGHT, {96.0f, 70.0f}, {-18.0f, 2.0f}));
  view->claimTxt = ui.Label("Value", pill->Owner().GetTransform(), WinView::MultiplierLabel(2),
                            40.0f, Palette::GOLD, Anchor::CENTER, {96.0f, 64.0f}, {0, 0}, true);
  view->claimButton = claim;

  engine::CanvasGroup* nextGroup =
      Group(ui, content, "NextBtn", {300.0f, 90.0f}, {0.0f, BUTTONS_Y - 112.0f});
  view->nextBtn = nextGroup;
  view->nextButton = ui.Button(UiPaths::Name(UiPaths::WIN_NEXT), nextGroup->Owner().GetTransform(),
                               Palette::BLUE, Anchor::CENTER, {300.0f, 90.0f}, {0, 0}, "Next level",
                               [view] { view->NextLevel(); });
}

}  // namespace

WinView* BuildWinView(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::CanvasGroup* root = ui.ViewRoot("WinView", *context.canvas, false);
  engine::Transform& t = root->Owner().GetTransform();
  auto* view = root->Owner().AddComponent<WinView>();
  view->canvasGroup = root;
  ui.Dim(t)->color = {0.05f, 0.03f, 0.1f, 0.72f};
  BuildBanner(ui, t, view);

  engine::GameObject* content =
      ui.Node("Content", t, Anchor::CENTER, {620.0f, 700.0f}, {0.0f, CONTENT_Y});
  view->contentTrans = content->GetComponent<engine::RectTransform>();
  engine::Transform& c = content->GetTransform();

  engine::CanvasGroup* prop = Group(ui, c, "PropBg", {620.0f, 700.0f}, {0.0f, 0.0f});
  view->propBg = prop;
  engine::Transform& p = prop->Owner().GetTransform();
  Sliced(ui.Picture("Panel", p, Sprites::PANEL, Palette::CREAM, Anchor::CENTER, {620.0f, 700.0f}));
  ui.Label("Caption", p, "Stars earned", 34.0f, Palette::INK, Anchor::CENTER, {400.0f, 50.0f},
           {0.0f, 300.0f}, true);
  engine::Image* starIcon = ui.Picture("StarIcon", p, Sprites::STAR, Palette::WHITE, Anchor::CENTER,
                                       {96.0f, 96.0f}, {-70.0f, 222.0f});
  view->starVfxTarget = starIcon->GetRectTransform();
  engine::Text* got = ui.Label("Stars", p, "0", 72.0f, Palette::INK, Anchor::CENTER,
                               {200.0f, 96.0f}, {114.0f, 222.0f}, true);
  got->alignment = engine::Text::Alignment::LEFT;
  view->gotStarTxt = got;
  ProgressRow(ui, p, "Victory", Sprites::CHEST, "Victory chest", Palette::ORANGE, 116.0f,
              view->rewardVictoryProgressTxt, view->rewardVictoryProgressImg);
  ProgressRow(ui, p, "LuckySpin", Sprites::WHEEL, "Lucky wheel", Palette::BLUE, 20.0f,
              view->luckySpinProgressTxt, view->luckySpinProgressImg);

  BuildMultiplierBar(ui, c, view);
  BuildButtons(ui, c, view);

  // The claimed stars fly from the claim button to the star count.
  const glm::vec2 claimAt{0.0f, CONTENT_Y + BUTTONS_Y};
  const glm::vec2 offsets[] = {{-50.0f, 0.0f}, {0.0f, 16.0f}, {50.0f, 0.0f}};
  engine::GameObject* stars[3];
  for (int i = 0; i < 3; ++i) {
    engine::Image* star =
        ui.Picture("StarVfx" + std::to_string(i + 1), t, Sprites::STAR, Palette::WHITE,
                   Anchor::CENTER, {84.0f, 84.0f}, claimAt + offsets[i]);
    star->raycastTarget = false;
    star->Owner().SetActive(false);
    stars[i] = &star->Owner();
  }
  view->starVfx1 = stars[0];
  view->starVfx2 = stars[1];
  view->starVfx3 = stars[2];
  return view;
}

}  // namespace game
