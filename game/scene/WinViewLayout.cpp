/*
 * Builds the level-complete screen once, hidden, and wires it to its WinView. BuildWinView makes
 * the root and adds the WinView component to it, then hangs two branches there: the banner with
 * its stars, and a content node with the panel, the progress rows, the multiplier bar and the
 * buttons. The helpers store what they make in the view's fields, so the component must exist
 * before they run. Clicks go back through lambdas that call the view. Positions are offsets from
 * the direct parent, so the same number means different places under the root, the content and the
 * bar.
 */
#include "engine/ui/UiBuilder.h"
#include "game/data/Sprites.h"
#include "game/scene/Layouts.h"
#include "game/scene/UiPaths.h"
#include "game/views/WinView.h"

namespace game {
namespace {

// BANNER_Y and CONTENT_Y count from the screen's centre, with y up: the banner sits 340 above it
// and the content's centre 120 below.
constexpr float BANNER_Y = 340.0f;
constexpr float CONTENT_Y = -120.0f;
// Under the root this is -120 - 202 = -322, the sum used below to place the flying stars.
constexpr float BUTTONS_Y = -202.0f;  // in the content
// The panel grows by twice this and moves down by it once, so its top stays at 350 in the content
// and its bottom drops from -350 to -394. The next button ends at -314 - 45 = -359, which leaves
// 35 units under it.
constexpr float PANEL_EXTRA = 22.0f;

// Makes a centred rect with a canvas group of its own, so the view holds that part separately from
// the root's group. Children go under the group's owner.
engine::CanvasGroup* Group(UiKit& ui, engine::Transform& parent, const std::string& name,
                           glm::vec2 size, glm::vec2 position) {
  engine::GameObject* node = ui.Node({.name = name,
                                      .parent = parent,
                                      .anchor = Anchor::CENTER,
                                      .size = size,
                                      .position = position});
  return node->AddComponent<engine::CanvasGroup>();
}

// Picture keeps a sprite's aspect, while a nine-sliced image has to fill its whole rect, so both
// settings change together. The same pointer comes back, which lets a call wrap Picture directly.
engine::Image* Sliced(engine::Image* image) {
  image->type = engine::Image::Type::SLICED;
  image->preserveAspect = false;
  return image;
}

void BuildBanner(UiKit& ui, engine::Transform& root, WinView* view) {
  engine::Image* light = ui.Picture({.name = "Light",
                                     .parent = root,
                                     .sprite = Sprites::RAYS,
                                     .color = {1.0f, 0.88f, 0.45f, 0.55f},
                                     .anchor = Anchor::CENTER,
                                     .size = {880.0f, 880.0f},
                                     .position = {0.0f, BANNER_Y}});
  // At 880 units the rays are wider than a 720 canvas and reach down to 340 - 440 = -100, over the
  // upper part of the content, so they are kept from taking taps.
  light->raycastTarget = false;
  view->lightTrans = light->GetRectTransform();

  engine::Image* banner = ui.Picture({.name = "Banner",
                                      .parent = root,
                                      .sprite = Sprites::BANNER,
                                      .color = Palette::ORANGE,
                                      .anchor = Anchor::CENTER,
                                      .size = {620.0f, 150.0f},
                                      .position = {0.0f, BANNER_Y}});
  // Stretches the ribbon to exactly 620 x 150, whatever the sprite's own proportions.
  banner->preserveAspect = false;
  // Title and stars hang from the banner and not from the root, so they follow when victoryBanner
  // is moved.
  engine::Transform& t = banner->Owner().GetTransform();
  ui.Label({.name = "Title",
            .parent = t,
            .text = "Level complete!",
            .fontSize = 54.0f,
            .color = Palette::WHITE,
            .anchor = Anchor::CENTER,
            .size = {560.0f, 100.0f},
            .position = {0.0f, 8.0f},
            .bold = true});
  // Offsets from the banner's centre. The middle star is larger and higher: it spans x from -64 to
  // 64, and its neighbours begin at 82 on either side, so the three don't touch.
  const struct {
    float x, y, size;
  } stars[] = {{-130.0f, 96.0f, 96.0f}, {0.0f, 124.0f, 128.0f}, {130.0f, 96.0f, 96.0f}};
  for (int i = 0; i < 3; ++i) {
    ui.Picture({.name = "Star" + std::to_string(i + 1),
                .parent = t,
                .sprite = Sprites::STAR,
                .color = Palette::WHITE,
                .anchor = Anchor::CENTER,
                .size = {stars[i].size, stars[i].size},
                .position = {stars[i].x, stars[i].y}});
  }
  view->victoryBanner = banner->GetRectTransform();
}

// A row with an icon, a caption, a bar and its value-and-maximum text.
void ProgressRow(UiKit& ui, engine::Transform& parent, const std::string& name,
                 const std::string& icon, const std::string& caption, glm::vec4 color, float y,
                 engine::Handle<engine::Text>& text, engine::Handle<engine::Image>& fill) {
  // `y` is the row's middle, and every part is placed from it. The icon takes y - 38 to y + 38, so
  // the rows at 116 and 20 stay 20 units apart by their icons. Names start with the row's name
  // because both rows share one parent.
  ui.Picture({.name = name + "Icon",
              .parent = parent,
              .sprite = icon,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {76.0f, 76.0f},
              .position = {-224.0f, y}});
  engine::Text* label = ui.Label({.name = name + "Caption",
                                  .parent = parent,
                                  .text = caption,
                                  .fontSize = 26.0f,
                                  .color = Palette::INK,
                                  .anchor = Anchor::CENTER,
                                  .size = {360.0f, 34.0f},
                                  .position = {30.0f, y + 24.0f},
                                  .bold = true});
  // The caption's rect is as wide as the bar and has the same centre, so left alignment starts the
  // words at the bar's left edge, x = 30 - 180 = -150.
  label->alignment = engine::Text::Alignment::LEFT;
  engine::Image* bar = ui.Bar({.name = name + "Bar",
                               .parent = parent,
                               .fillColor = color,
                               .anchor = Anchor::CENTER,
                               .size = {360.0f, 30.0f},
                               .position = {30.0f, y - 14.0f}});
  // Bar answers its filled image and not the background, so this handle is the part whose fill
  // shows the progress.
  fill = bar;
  // Has the bar's exact position and size, which centres the numbers on it; "0/0" is just the
  // starting text.
  text = ui.Label({.name = name + "Text",
                   .parent = parent,
                   .text = "0/0",
                   .fontSize = 24.0f,
                   .color = Palette::WHITE,
                   .anchor = Anchor::CENTER,
                   .size = {360.0f, 30.0f},
                   .position = {30.0f, y - 14.0f},
                   .bold = true});
}

void BuildMultiplierBar(UiKit& ui, engine::Transform& content, WinView* view) {
  // Low enough that the arrow riding over the bar stays clear of the lucky-wheel row above.
  engine::CanvasGroup* group = Group(ui, content, "AdsMulti", {440.0f, 120.0f}, {0.0f, -84.0f});
  // The arrow's centre lies at -84 - 14 + 50 = -48 in the content and its top at -24, while the
  // lucky-wheel icon ends at 20 - 38 = -18: 6 units clear.
  view->adsMulti = group;
  // The bar's centre is the origin of the arrow's sweep, from -200 to 200.
  engine::GameObject* bar = ui.Node({.name = "Bar",
                                     .parent = group->Owner().GetTransform(),
                                     .anchor = Anchor::CENTER,
                                     .size = {400.0f, 54.0f},
                                     .position = {0, -14}});
  engine::Transform& barT = bar->GetTransform();
  // One coloured stretch of the bar: its left and right ends in the bar's own units, and the
  // multiplier written on it.
  struct Zone {
    float low, high;
    int multiplier;
  };
  // The zones must join end to end from -200 to 200, or the bar shows holes or overlaps. They
  // mirror around 0, with the 5 in the narrowest, 40 units wide. The table serves the drawing
  // alone and isn't passed to the view, so a bound changed here moves the picture and nothing
  // else.
  const Zone zones[] = {{-200, -150, 2}, {-150, -75, 3}, {-75, -20, 4}, {-20, 20, 5},
                        {20, 75, 4},     {75, 150, 3},   {150, 200, 2}};
  // Indexed by multiplier - 2: 2 is blue, 3 green, 4 orange and 5 red. A zone with a multiplier
  // outside 2 to 5 would read past the array, so a new one needs its colour too.
  const glm::vec4 colours[] = {Palette::BLUE, Palette::GREEN, Palette::ORANGE, Palette::RED};
  for (const Zone& zone : zones) {
    // For the zone from -150 to -75 this gives a width of 75 and a centre of -112.5. The segment
    // is drawn 2 units narrower, which leaves a thin gap between neighbours.
    const float width = zone.high - zone.low;
    const glm::vec2 centre{(zone.low + zone.high) * 0.5f, 0.0f};
    // Named after the low bound, which differs for each zone, as in "Zone-150". The cast to int
    // keeps to_string from adding decimals.
    engine::Image* segment =
        ui.Picture({.name = "Zone" + std::to_string(static_cast<int>(zone.low)),
                    .parent = barT,
                    .sprite = Sprites::WHITE,
                    .color = colours[zone.multiplier - 2],
                    .anchor = Anchor::CENTER,
                    .size = {width - 2.0f, 54.0f},
                    .position = centre});
    segment->preserveAspect = false;
    ui.Label({.name = "Label",
              .parent = segment->Owner().GetTransform(),
              .text = WinView::MultiplierLabel(zone.multiplier),
              .fontSize = 22.0f,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {width, 40.0f},
              .bold = true});
  }
  // A child of the bar, so its x is in the same units as the zones. It starts at the left end, in
  // the first 2 zone.
  engine::Image* arrow = ui.Picture({.name = "Arrow",
                                     .parent = barT,
                                     .sprite = Sprites::ARROW_DOWN,
                                     .color = Palette::WHITE,
                                     .anchor = Anchor::CENTER,
                                     .size = {48.0f, 48.0f},
                                     .position = {-200.0f, 50.0f}});
  view->arrowTrans = arrow->GetRectTransform();
}

void BuildButtons(UiKit& ui, engine::Transform& content, WinView* view) {
  // The claim and next buttons get separate groups, so the view can treat one without the other.
  // The group's name is also a segment of WIN_CLAIM.
  engine::CanvasGroup* claimGroup =
      Group(ui, content, "BtnGroup", {380.0f, 110.0f}, {0.0f, BUTTONS_Y});
  view->btnGroup = claimGroup;
  // The lambda holds a bare pointer to the view, which is a component of the root that this button
  // lies under.
  engine::Button* claim = ui.Button({.name = UiPaths::Name(UiPaths::WIN_CLAIM),
                                     .parent = claimGroup->Owner().GetTransform(),
                                     .label = "",
                                     .color = Palette::GREEN,
                                     .anchor = Anchor::CENTER,
                                     .size = {380.0f, 110.0f},
                                     .onClick = [view] { view->ClaimRW(); }});
  // Icon, caption and multiplier are children of the button, so they move with it.
  engine::Transform& claimT = claim->Owner().GetTransform();
  ui.Picture({.name = "AdIcon",
              .parent = claimT,
              .sprite = Sprites::AD,
              .color = Palette::WHITE,
              .anchor = Anchor::LEFT,
              .size = {70.0f, 70.0f},
              .position = {22.0f, 2.0f}});
  ui.Label({.name = "Label",
            .parent = claimT,
            .text = "Claim",
            .fontSize = 44.0f,
            .color = Palette::WHITE,
            .anchor = Anchor::CENTER,
            .size = {160.0f, 80.0f},
            .position = {-10.0f, 2.0f},
            .bold = true});
  engine::Image* pill = Sliced(ui.Picture({.name = "Multiplier",
                                           .parent = claimT,
                                           .sprite = Sprites::PILL,
                                           .color = {0.0f, 0.0f, 0.0f, 0.25f},
                                           .anchor = Anchor::RIGHT,
                                           .size = {96.0f, 70.0f},
                                           .position = {-18.0f, 2.0f}}));
  // Starts at 2 to agree with the zone under the arrow's starting place, and uses the same
  // formatter as the zone labels, so both read alike.
  view->claimTxt = ui.Label({.name = "Value",
                             .parent = pill->Owner().GetTransform(),
                             .text = WinView::MultiplierLabel(2),
                             .fontSize = 40.0f,
                             .color = Palette::GOLD,
                             .anchor = Anchor::CENTER,
                             .size = {96.0f, 64.0f},
                             .bold = true});
  view->claimButton = claim;

  // Its centre is at -202 - 112 = -314. The claim button ends at -257 and this one begins at -269,
  // a gap of 12.
  engine::CanvasGroup* nextGroup =
      Group(ui, content, "NextBtn", {300.0f, 90.0f}, {0.0f, BUTTONS_Y - 112.0f});
  view->nextBtn = nextGroup;
  view->nextButton = ui.Button({.name = UiPaths::Name(UiPaths::WIN_NEXT),
                                .parent = nextGroup->Owner().GetTransform(),
                                .label = "Next level",
                                .color = Palette::BLUE,
                                .anchor = Anchor::CENTER,
                                .size = {300.0f, 90.0f},
                                .onClick = [view] { view->NextLevel(); }});
}

}  // namespace

// The canvas pointer in the context is dereferenced at once, so it must be set before this call.
// The view comes back fully wired, with its root still hidden.
WinView* BuildWinView(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::CanvasGroup* root = ui.ViewRoot("WinView", *context.canvas, UiKit::Shown::NO);
  engine::Transform& t = root->Owner().GetTransform();
  auto* view = root->Owner().AddComponent<WinView>();
  view->canvasGroup = root;
  // Replaces the backdrop's colour with a dark violet at 72% opacity, heavier than the palette's
  // SHADE at 55%.
  ui.Dim(t)->color = {0.05f, 0.03f, 0.1f, 0.72f};
  BuildBanner(ui, t, view);

  engine::GameObject* content = ui.Node({.name = "Content",
                                         .parent = t,
                                         .anchor = Anchor::CENTER,
                                         .size = {620.0f, 700.0f},
                                         .position = {0.0f, CONTENT_Y}});
  view->contentTrans = content->GetComponent<engine::RectTransform>();
  engine::Transform& c = content->GetTransform();

  // As large as the content and centred in it, so offsets inside it equal offsets in the content.
  // The multiplier bar and the buttons are its siblings, not its children, and so lie outside this
  // group.
  engine::CanvasGroup* prop = Group(ui, c, "PropBg", {620.0f, 700.0f}, {0.0f, 0.0f});
  view->propBg = prop;
  engine::Transform& p = prop->Owner().GetTransform();
  // Longer than the content below, so the last button keeps a margin from the panel's edge.
  Sliced(ui.Picture({.name = "Panel",
                     .parent = p,
                     .sprite = Sprites::PANEL,
                     .color = Palette::CREAM,
                     .anchor = Anchor::CENTER,
                     .size = {620.0f, 700.0f + 2.0f * PANEL_EXTRA},
                     .position = {0.0f, -PANEL_EXTRA}}));
  ui.Label({.name = "Caption",
            .parent = p,
            .text = "Stars earned",
            .fontSize = 34.0f,
            .color = Palette::INK,
            .anchor = Anchor::CENTER,
            .size = {400.0f, 50.0f},
            .position = {0.0f, 300.0f},
            .bold = true});
  engine::Image* starIcon = ui.Picture({.name = "StarIcon",
                                        .parent = p,
                                        .sprite = Sprites::STAR,
                                        .color = Palette::WHITE,
                                        .anchor = Anchor::CENTER,
                                        .size = {96.0f, 96.0f},
                                        .position = {-70.0f, 222.0f}});
  // This rect lies under PropBg and Content, while the flying stars are children of the root. Its
  // own position (-70, 222) is therefore not in their space: from the root it is (-70, 102) as
  // laid out here.
  view->starVfxTarget = starIcon->GetRectTransform();
  engine::Text* got = ui.Label({.name = "Stars",
                                .parent = p,
                                .text = "0",
                                .fontSize = 72.0f,
                                .color = Palette::INK,
                                .anchor = Anchor::CENTER,
                                .size = {200.0f, 96.0f},
                                .position = {114.0f, 222.0f},
                                .bold = true});
  // Pins the first digit beside the icon, so a longer count grows to the right and not over the
  // star.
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
  // Adds a small fan around the claim button's centre: the stars start at (-50, -322), (0, -306)
  // and (50, -322) from the root.
  const glm::vec2 offsets[] = {{-50.0f, 0.0f}, {0.0f, 16.0f}, {50.0f, 0.0f}};
  engine::GameObject* stars[3];
  for (int i = 0; i < 3; ++i) {
    engine::Image* star = ui.Picture({.name = "StarVfx" + std::to_string(i + 1),
                                      .parent = t,
                                      .sprite = Sprites::STAR,
                                      .color = Palette::WHITE,
                                      .anchor = Anchor::CENTER,
                                      .size = {84.0f, 84.0f},
                                      .position = claimAt + offsets[i]});
    // The stars lie right over the claim button, so they must not take its taps; they also start
    // inactive.
    star->raycastTarget = false;
    star->Owner().SetActive(false);
    stars[i] = &star->Owner();
  }
  // The view has three separate fields and no array, so each is set by hand, from left to right.
  view->starVfx1 = stars[0];
  view->starVfx2 = stars[1];
  view->starVfx3 = stars[2];
  return view;
}

}  // namespace game
