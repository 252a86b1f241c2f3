/*
 * Builds the home screen and the start-up loading screen as trees of UI objects, and hands the
 * parts that change later to the components that drive them. BuildHomeView lays down the
 * background, the pager with its five pages, the counters and the tab bar in that order, and later
 * siblings are drawn over earlier ones. The pager's SliderView is the shared piece: its nodeList
 * is filled first, and the tab bar then pairs tabs with pages by index. Button callbacks capture
 * plain pointers to the view, layer or slider, so these must live as long as their buttons. Texts
 * such as "0", "0/0" and "Level 1" are only starting values.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/Sprites.h"
#include "game/managers/GameManager.h"
#include "game/scene/HomePages.h"
#include "game/scene/Layouts.h"
#include "game/scene/UiPaths.h"
#include "game/views/HomeLayer.h"
#include "game/views/HomeView.h"
#include "game/views/MilestoneLayer.h"
#include "game/views/OpenLoading.h"
#include "game/views/RankLayer.h"
#include "game/views/SliderView.h"
#include "game/views/StampLayer.h"
#include "game/views/StoreLayer.h"
#include "game/views/TabBadge.h"
#include "game/views/WheelView.h"

namespace game {
namespace {

// The counters stand in two rows at the top left, the settings button at the top right. Each
// pill has room for seven digits at its type size, so no total is ever drawn smaller.
constexpr float FIRST_ROW_TOP = -44.0f;
// 72 below the first row. The icons are 68 high, taller than the 60 high pills, so icons in the
// two rows stay 4 apart.
constexpr float SECOND_ROW_TOP = -116.0f;
// The icon stands out 4 to the left of the pill, so 6 of these 10 stay free at the screen's edge.
constexpr float COUNTER_LEFT = 10.0f;
// Must exceed the width of a pill with a plus, which MakeCounter works out as 264; 308 leaves 44
// between the columns.
constexpr float COUNTER_PITCH = 308.0f;  // from one column's left edge to the next
constexpr float COUNTER_HEIGHT = 60.0f;
constexpr float COUNTER_ICON = 68.0f;
constexpr float COUNTER_FONT = 34.0f;
constexpr float COUNTER_ICON_OUT = 4.0f;  // how far the icon stands out of the pill's left end
// Five bold digits; narrow enough that the lives plus stays a thumb away from the gear.
constexpr float COUNTER_TEXT_WIDTH = 130.0f;
constexpr float PLUS_SIZE = 52.0f;
constexpr float COUNTER_GAP = 6.0f;  // between the icon, the value and the plus
// Also the inset that gives the stretched bar its height in BuildTabBar. The 128 high tabs leave
// 11 free above and below.
constexpr float TAB_BAR_HEIGHT = 150.0f;
constexpr glm::vec2 TAB_SIZE{140.0f, 128.0f};
constexpr glm::vec4 TAB_BAR_COLOUR{0.55f, 0.34f, 0.2f, 1.0f};
constexpr glm::vec4 CARD_SHADE{0.0f, 0.0f, 0.0f, 0.12f};
// The level's bar brown, nearly solid: white figures over a faint pill read poorly where the
// awning's cream stripes show through.
constexpr glm::vec4 COUNTER_PILL{0.33f, 0.21f, 0.13f, 0.88f};
// Over the views and the loading curtain, under the advertisement panel.
constexpr int OPEN_LOADING_ORDER = 50;

// A counter pill: an icon, the value left-aligned after it and, for some, a plus at the end.
struct Counter {
  // Parent for whatever is added to the pill later, such as the plus. Plain pointers: the scene's
  // objects are not owned by this struct.
  engine::Transform* pill;
  engine::Text* value;
};
// Only decides whether MakeCounter reserves room at the pill's end. The button itself is added by
// the caller through PlusButton.
enum class Plus { NONE, SHOWN };
// Builds the pill first and hangs the icon and the value under it, so both move with the pill.
// Returns the pill for a later PlusButton and the text for the view to write to.
Counter MakeCounter(UiKit& ui, engine::Transform& parent, const std::string& name,
                    const std::string& icon, glm::vec2 topLeft, Plus plus) {
  const bool withPlus = plus == Plus::SHOWN;
  // Where the value starts, from the pill's left end: 68 - 4 + 6 = 70, just clear of the icon.
  const float textLeft = COUNTER_ICON - COUNTER_ICON_OUT + COUNTER_GAP;
  // 70 + 130 + 6 = 206 without a plus. With one, 52 + 6 more make 264, so the value ends at 200
  // and the plus starts at 206.
  const float width =
      textLeft + COUNTER_TEXT_WIDTH + COUNTER_GAP + (withPlus ? PLUS_SIZE + COUNTER_GAP : 0.0f);
  engine::Image* pill = ui.Picture({.name = name,
                                    .parent = parent,
                                    .sprite = Sprites::PILL,
                                    .color = COUNTER_PILL,
                                    .anchor = Anchor::TOP_LEFT,
                                    .size = {width, COUNTER_HEIGHT},
                                    .position = topLeft});
  // Sliced drawing stretches only the middle of the sprite, so the rounded ends keep their shape
  // at either width.
  pill->type = engine::Image::Type::SLICED;
  // The pill has to fill the computed size, not the sprite's own proportions.
  pill->preserveAspect = false;
  // A counter only shows: a press on it goes on to its plus button's target or the screen.
  pill->raycastTarget = false;
  engine::Transform& t = pill->Owner().GetTransform();
  ui.Picture({.name = "Icon",
              .parent = t,
              .sprite = icon,
              .color = Palette::WHITE,
              .anchor = Anchor::LEFT,
              .size = {COUNTER_ICON, COUNTER_ICON},
              .position = {-COUNTER_ICON_OUT, 0.0f}})
      ->raycastTarget = false;
  engine::Text* value = ui.Label({.name = "Value",
                                  .parent = t,
                                  .text = "0",
                                  .fontSize = COUNTER_FONT,
                                  .color = Palette::WHITE,
                                  .anchor = Anchor::LEFT,
                                  .size = {COUNTER_TEXT_WIDTH, COUNTER_HEIGHT - 4.0f},
                                  .position = {textLeft, 0.0f},
                                  .bold = true});
  // Left alignment keeps the first digit beside the icon as the number grows.
  value->alignment = engine::Text::Alignment::LEFT;
  value->raycastTarget = false;
  return {&t, value};
}

// A small green plus at the right end of a counter pill.
engine::Button* PlusButton(UiKit& ui, engine::Transform& pill, const std::string& name,
                           std::function<void()> onClick) {
  // Hung from the pill's right end, 6 inwards, which is the gap MakeCounter reserved. The pill
  // must therefore have been made with Plus::SHOWN, or the button lies over the value.
  return ui.IconButton({.name = name,
                        .parent = pill,
                        .icon = Sprites::PLUS,
                        .color = Palette::GREEN,
                        .anchor = Anchor::RIGHT,
                        .size = PLUS_SIZE,
                        .position = {-COUNTER_GAP, 0.0f},
                        .onClick = std::move(onClick)});
}

// Places the three counters, the lives timer and the settings button, and stores the changing
// texts in the view. BuildHomeView calls it after the pages, so the counters are drawn over them.
void BuildTopBar(UiKit& ui, engine::Transform& root, HomeView* view) {
  engine::GameObject* bar = ui.Fill("TopBar", root);
  engine::Transform& t = bar->GetTransform();
  const float rowTop = FIRST_ROW_TOP;
  const float secondRowTop = SECOND_ROW_TOP;
  // The coins take x from 10 to 274 and the lives from 318 to 582. On a canvas 720 wide the
  // settings button starts at 628, which leaves 46 between it and the lives' plus.
  Counter coins = MakeCounter(ui, t, "Coins", Sprites::COIN, {COUNTER_LEFT, rowTop}, Plus::SHOWN);
  view->coinTxt = coins.value;
  PlusButton(ui, *coins.pill, UiPaths::Name(UiPaths::HOME_SHOP), [view] { view->ShowShop(); });
  Counter lives = MakeCounter(ui, t, "Lives", Sprites::HEART,
                              {COUNTER_LEFT + COUNTER_PITCH, rowTop}, Plus::SHOWN);
  view->heartTxt = lives.value;
  // The lives come back with time; the plus leads to the store, where the coins are.
  view->addHeart = &PlusButton(ui, *lives.pill, "AddHeart", [view] { view->ShowShop(); })->Owner();
  // Only the text is kept: with no plus to attach, the pill's transform is not needed again.
  view->starTxt =
      MakeCounter(ui, t, "Stars", Sprites::STAR, {COUNTER_LEFT, secondRowTop}, Plus::NONE).value;
  // Under the lives, so it reads as theirs.
  engine::Text* timer = ui.Label(
      {.name = "LivesTimer",
       .parent = t,
       .text = "",
       .fontSize = 28.0f,
       .color = Palette::INK,
       .anchor = Anchor::TOP_LEFT,
       .size = {COUNTER_TEXT_WIDTH, 40.0f},
       .position = {COUNTER_LEFT + COUNTER_PITCH + COUNTER_ICON - COUNTER_ICON_OUT + COUNTER_GAP,
                    SECOND_ROW_TOP - 10.0f},
       .bold = true});
  // Together with the position, this lines the timer up with the lives' figure: both start at 10 +
  // 308 + 70 = 388.
  timer->alignment = engine::Text::Alignment::LEFT;
  // The timer starts as an empty text, so nothing shows under the lives until the view fills it.
  view->heartFullTxt = timer;
  // Anchored to the right edge, unlike the counters, so on a wider canvas it moves away from them
  // and never over them.
  ui.IconButton({.name = UiPaths::Name(UiPaths::HOME_SETTINGS),
                 .parent = t,
                 .icon = Sprites::SETTINGS,
                 .color = Palette::WOOD,
                 .anchor = Anchor::TOP_RIGHT,
                 .size = 80.0f,
                 .position = {-12.0f, rowTop + 10.0f},
                 .onClick = [view] { view->ShowSetting(); }});
}

// A page of the pager: one canvas wide, moved by its edge offsets, with its own group.
template <class Page>
Page* AddPage(SceneContext& context, engine::Transform& pager, const std::string& name,
              Page* (*build)(SceneContext&, engine::GameObject&)) {
  // The name is the one other code looks the page up by through UiPaths, so it comes from the
  // caller and not from the page type.
  engine::GameObject* object = context.ui.Fill(name, pager);
  auto* group = object->AddComponent<engine::CanvasGroup>();
  // The builder must return a real page, since it is used at once. It must not read canvasGroup or
  // nodeTransform itself, because both are set only after it returns.
  Page* page = build(context, *object);
  page->canvasGroup = group;
  page->nodeTransform = &engine::UiRectOf(*object);
  return page;
}

// A progress display: caption, a bar and its value-and-maximum text.
void ProgressBar(UiKit& ui, engine::Transform& parent, glm::vec4 colour, float y,
                 engine::Handle<engine::Text>& text, engine::Handle<engine::Image>& fill) {
  // Both results are written straight into the caller's handles, so the layer holds its bar and
  // text as soon as this returns.
  fill = ui.Bar({.name = "Bar",
                 .parent = parent,
                 .fillColor = colour,
                 .anchor = Anchor::CENTER,
                 .size = {240.0f, 36.0f},
                 .position = {0.0f, y}});
  // Made after the bar with the same size and position, so the figures lie over the fill.
  text = ui.Label({.name = "Progress",
                   .parent = parent,
                   .text = "0/0",
                   .fontSize = 26.0f,
                   .color = Palette::WHITE,
                   .anchor = Anchor::CENTER,
                   .size = {240.0f, 36.0f},
                   .position = {0.0f, y},
                   .bold = true});
}

// Makes a shadow and a card of the same size and returns the card's transform, so the caller
// places the contents relative to the card's centre. The shadow is a sibling, not a child: code
// that moves or hides a card has to treat its shadow as well.
engine::Transform& Card(UiKit& ui, engine::Transform& parent, const std::string& name,
                        const std::string& caption, float x) {
  // Drawn before the card and 6 lower, 124 against 130, so only a thin strip shows under the
  // card's bottom edge.
  ui.Panel({.name = name + "Shadow",
            .parent = parent,
            .color = CARD_SHADE,
            .anchor = Anchor::CENTER,
            .size = {300.0f, 330.0f},
            .position = {x, 124.0f}})
      ->raycastTarget = false;
  engine::Image* card = ui.Panel({.name = name,
                                  .parent = parent,
                                  .color = Palette::CREAM,
                                  .anchor = Anchor::CENTER,
                                  .size = {300.0f, 330.0f},
                                  .position = {x, 130.0f}});
  engine::Transform& t = card->Owner().GetTransform();
  ui.Label({.name = "Caption",
            .parent = t,
            .text = caption,
            .fontSize = 32.0f,
            .color = Palette::INK,
            .anchor = Anchor::TOP,
            .size = {280.0f, 50.0f},
            .position = {0.0f, -36.0f},
            .bold = true});
  return t;
}

// Builds the middle page from top to bottom: sign, two cards, level, Play and the daily puzzle.
// The layer component is added first because the buttons capture it and the progress bars write
// into its fields.
HomeLayer* BuildHomeLayer(SceneContext& context, engine::GameObject& page) {
  UiKit& ui = context.ui;
  auto* layer = page.AddComponent<HomeLayer>();
  engine::Transform& t = page.GetTransform();
  ui.Picture({.name = "Sign",
              .parent = t,
              .sprite = Sprites::HOME_SIGN,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {560.0f, 172.0f},
              .position = {0.0f, 398.0f}});
  // Created after the sign and placed almost on its centre, so the name is painted on the board.
  ui.Label({.name = "Title",
            .parent = t,
            .text = "Shelfwise",
            .fontSize = 96.0f,
            .color = Palette::CREAM,
            .anchor = Anchor::CENTER,
            .size = {520.0f, 130.0f},
            .position = {0.0f, 400.0f},
            .bold = true});

  // The cards are 300 wide and centred at -160 and 160, so they run from -310 to -10 and from 10
  // to 310, with 20 between them.
  engine::Transform& chest = Card(ui, t, "StarChest", "Star chest", -160.0f);
  // Positions count from the card's centre. The button covers -75 to 95 in height and the bar
  // below it -138 to -102, inside the card's lower edge at -165.
  ui.IconButton({.name = UiPaths::Name(UiPaths::HOME_CHEST),
                 .parent = chest,
                 .icon = Sprites::CHEST,
                 .color = Palette::ORANGE,
                 .anchor = Anchor::CENTER,
                 .size = 170.0f,
                 .position = {0.0f, 10.0f},
                 .onClick = [layer] { layer->OpenChest(); }});
  ProgressBar(ui, chest, Palette::GOLD, -120.0f, layer->openChestProgressTxt,
              layer->openChestProgressBar);

  engine::Transform& spin = Card(ui, t, "LuckySpin", "Lucky spin", 160.0f);
  engine::Image* wheel = ui.Picture({.name = "Wheel",
                                     .parent = spin,
                                     .sprite = Sprites::WHEEL,
                                     .color = Palette::WHITE,
                                     .anchor = Anchor::CENTER,
                                     .size = {160.0f, 160.0f}});
  // The wheel is a picture to look at, so a press on it is not caught here.
  wheel->raycastTarget = false;
  // The component sits on the picture's own object. The caption and the progress bar are its
  // siblings, not its children.
  wheel->Owner().AddComponent<WheelView>();
  ProgressBar(ui, spin, Palette::BLUE, -120.0f, layer->luckySpinProgressTxt,
              layer->luckySpinProgressBar);

  // Heights from the page's centre: the cards end at -35, this line takes -70 to -150, Play -170
  // to -320 and the daily button -340 to -450. A taller element here needs the ones below moved
  // down.
  layer->levelTxt = ui.Label({.name = "Level",
                              .parent = t,
                              .text = "Level 1",
                              .fontSize = 60.0f,
                              .color = Palette::INK,
                              .anchor = Anchor::CENTER,
                              .size = {500.0f, 80.0f},
                              .position = {0.0f, -110.0f},
                              .bold = true});
  ui.Button({.name = UiPaths::Name(UiPaths::HOME_PLAY),
             .parent = t,
             .label = "Play",
             .color = Palette::GREEN,
             .anchor = Anchor::CENTER,
             .size = {440.0f, 150.0f},
             .position = {0.0f, -245.0f},
             .onClick = [layer] { layer->PlayGame(); }});
  // The day's puzzle, smaller under Play: its name over its status.
  engine::Button* daily = ui.Button({.name = UiPaths::Name(UiPaths::HOME_DAILY),
                                     .parent = t,
                                     .color = Palette::ORANGE,
                                     .anchor = Anchor::CENTER,
                                     .size = {360.0f, 110.0f},
                                     .position = {0.0f, -395.0f},
                                     .onClick = [layer] { layer->PlayDaily(); }});
  // The button is made without a label, because it needs two lines: the name centred 20 above its
  // middle and the status 24 below.
  engine::Transform& dailyT = daily->Owner().GetTransform();
  ui.Label({.name = "Label",
            .parent = dailyT,
            .text = "Daily puzzle",
            .fontSize = 40.0f,
            .color = Palette::WHITE,
            .anchor = Anchor::CENTER,
            .size = {330.0f, 50.0f},
            .position = {0.0f, 20.0f},
            .bold = true});
  layer->dailyButton = daily;
  // Repeats the colour the button is built with, so the two have to be changed together. The layer
  // also gets the grey for a finished day and can switch between them.
  layer->dailyColor = Palette::ORANGE;
  layer->dailyDoneColor = Palette::GREY;
  // Kept by the layer, which replaces the starting "Day 1". It also has a UiPaths name, so it can
  // be found by path.
  layer->dailyStatusTxt = ui.Label({.name = UiPaths::Name(UiPaths::HOME_DAILY_STATUS),
                                    .parent = dailyT,
                                    .text = "Day 1",
                                    .fontSize = 30.0f,
                                    .color = Palette::CREAM,
                                    .anchor = Anchor::CENTER,
                                    .size = {330.0f, 40.0f},
                                    .position = {0.0f, -24.0f}});
  return layer;
}

// One row of the tab table. The row's index is also the page's index: it is passed to
// ShowNodeByIndex and used to look up nodeList. Adding or moving a tab means doing the same to the
// pages in BuildHomeView, or tabs open the wrong page.
struct Tab {
  const char* name;
  const char* icon;
  const char* label;
};
// In page order; the store is always first and the home page in the middle.
constexpr Tab TABS[] = {{"StoreTab", Sprites::STORE, "Shop"},
                        {"StampTab", Sprites::STAMP, "Stamps"},
                        {"HomeTab", Sprites::HOME, "Home"},
                        {"MilestoneTab", Sprites::TROPHY, "Goals"},
                        {"RankTab", Sprites::RANKING, "Ranks"}};

// Builds one tab for each row of TABS and gives the slider its marker. The slider's nodeList must
// already be filled, because the badges take their pages from it while the tabs are made.
void BuildTabBar(UiKit& ui, engine::Transform& root, SliderView* slider) {
  engine::Image* bar = ui.Picture({.name = "TabBar",
                                   .parent = root,
                                   .sprite = Sprites::WHITE,
                                   .color = TAB_BAR_COLOUR,
                                   .anchor = Anchor::BOTTOM,
                                   .size = {0.0f, TAB_BAR_HEIGHT}});
  // The plain white sprite is pulled into a wide strip, so its proportions must not be kept.
  bar->preserveAspect = false;
  bar->bleedToScreenEdge = true;
  // Across the whole screen, however wide.
  engine::Stretch(*bar->GetRectTransform(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f},
                  {0.0f, -TAB_BAR_HEIGHT});
  engine::Transform& t = bar->Owner().GetTransform();
  const int count = static_cast<int>(std::size(TABS));
  // With five tabs this is 2, so i - middle runs from -2 to 2 and the Home tab stands at x 0. An
  // even count would put the row off centre: four tabs would run from -1 to 2.
  const int middle = (count - 1) / 2;
  // The indicator is drawn first, so it lies under the tab it marks.
  engine::Image* arrow = ui.Panel({.name = "Arrow",
                                   .parent = t,
                                   .color = Palette::ORANGE,
                                   .anchor = Anchor::CENTER,
                                   .size = {TAB_SIZE.x, TAB_SIZE.y + 16.0f},
                                   .position = {0.0f, 8.0f}});
  // The marker is 16 taller than a tab and shares its bottom edge, so it shows above the tab; that
  // strip must not take presses.
  arrow->raycastTarget = false;
  // It starts at x 0, under the middle tab, and from here on the slider holds it.
  slider->arrow = arrow->GetRectTransform();
  for (int i = 0; i < count; ++i) {
    const float x = SliderView::TAB_SPACING * static_cast<float>(i - middle);
    engine::GameObject* tab = ui.Node({.name = TABS[i].name,
                                       .parent = t,
                                       .anchor = Anchor::CENTER,
                                       .size = TAB_SIZE,
                                       .position = {x, 0.0f}});
    // An invisible image covering the whole 140 by 128 tab gives the button something to hit. Its
    // alpha is zero and, unlike the icon's, its raycastTarget stays as it is.
    auto* hit = tab->AddComponent<engine::Image>();
    hit->sprite = Sprites::WHITE;
    hit->color = glm::vec4(0.0f);
    // The index is captured by value. A reference to the loop's counter would be dead by the time
    // the tab is pressed.
    tab->AddComponent<engine::Button>()->AddListener([slider, i] { slider->ShowNodeByIndex(i); });
    engine::Transform& tt = tab->GetTransform();
    ui.Picture({.name = "Icon",
                .parent = tt,
                .sprite = TABS[i].icon,
                .color = Palette::WHITE,
                .anchor = Anchor::CENTER,
                .size = {72.0f, 72.0f},
                .position = {0.0f, 16.0f}})
        ->raycastTarget = false;
    ui.Label({.name = "Label",
              .parent = tt,
              .text = TABS[i].label,
              .fontSize = 26.0f,
              .color = Palette::WHITE,
              .anchor = Anchor::BOTTOM,
              .size = {TAB_SIZE.x, 36.0f},
              .position = {0.0f, 18.0f},
              .bold = true});
    // A red dot on the icon's corner while the page has something to take.
    engine::Image* dot = ui.Picture({.name = "Badge",
                                     .parent = tt,
                                     .sprite = Sprites::CIRCLE,
                                     .color = Palette::RED,
                                     .anchor = Anchor::CENTER,
                                     .size = {38.0f, 38.0f},
                                     .position = {36.0f, 44.0f}});
    dot->raycastTarget = false;
    ui.Label({.name = "Mark",
              .parent = dot->Owner().GetTransform(),
              .text = "!",
              .fontSize = 28.0f,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {38.0f, 38.0f},
              .bold = true});
    // Hidden at the start, together with its mark, which is a child of the dot.
    dot->Owner().SetActive(false);
    // The badge component sits on the tab, which stays active, and not on the dot that is hidden
    // and shown.
    auto* badge = tab->AddComponent<TabBadge>();
    badge->badge = &dot->Owner();
    // A tab without a matching page keeps its badge without a page, where indexing past the end of
    // nodeList would be undefined behaviour.
    if (static_cast<size_t>(i) < slider->nodeList.size()) badge->page = slider->nodeList[i];
  }
}

// A band of the shop across the whole width of the screen, its height fixed, centred at a
// height of the screen (0 bottom, 1 top).
void ShopBand(engine::Scene& scene, engine::Transform& parent, const char* name, const char* sprite,
              float at, float height, float alpha) {
  // Tiles a portrait screen wide, side by side from the middle out, so a wide screen shows more
  // shop rather than the same goods stretched.
  constexpr float TILE_WIDTH = 720.0f;
  // Two on each side and one in the middle make five tiles, 3600 wide. At a height of 1280 that
  // covers screens up to about 2.8 times as wide as they are high.
  constexpr int TILES_EACH_SIDE = 2;
  engine::GameObject* band = engine::CreateUiObject(scene, name, &parent);
  // Both anchors lie on one line, so the height comes from the insets alone; negative ones push
  // the edges outwards. With at 0.535 and height 180 on a screen 1280 high, the band is centred at
  // 684.8 and reaches from 594.8 to 774.8.
  engine::Stretch(engine::UiRectOf(*band), {0.0f, at}, {1.0f, at}, {0.0f, -height * 0.5f},
                  {0.0f, -height * 0.5f});
  for (int i = -TILES_EACH_SIDE; i <= TILES_EACH_SIDE; ++i) {
    engine::GameObject* tile = engine::CreateUiObject(
        scene, "Tile" + std::to_string(i + TILES_EACH_SIDE), &band->GetTransform());
    // Each tile is placed from the band's middle: i from -2 to 2 gives centres from -1440 to 1440,
    // exactly one tile width apart, so there are no seams.
    engine::PlaceAt(engine::UiRectOf(*tile), {0.5f, 0.5f}, {0.5f, 0.5f}, {TILE_WIDTH, height},
                    {TILE_WIDTH * static_cast<float>(i), 0.0f});
    auto* image = tile->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = {1.0f, 1.0f, 1.0f, alpha};
    // Scenery must not take presses meant for the pages.
    image->raycastTarget = false;
  }
}

// The shop the pages slide over: it stays while they move.
void BuildShop(UiKit& ui, engine::Transform& background) {
  engine::Scene& scene = ui.GetScene();
  ShopBand(scene, background, "Shelf", Sprites::HOME_SHELF, 0.535f, 180.0f, 0.6f);
  // Faint behind the level's number, so that it stays the page's second read after Play.
  ShopBand(scene, background, "LowShelf", Sprites::HOME_SHELF, 0.415f, 150.0f, 0.3f);
  // Under the counter, down to the screen's foot: on a screen taller than the layout's the
  // counter rises with the page while the tab bar stays at the bottom.
  engine::GameObject* foot = engine::CreateUiObject(scene, "CounterFoot", &background);
  // Zero insets make the foot a share of the screen and not a fixed height: 240 on a screen 1280
  // high, 300 on one 1600 high.
  engine::Stretch(engine::UiRectOf(*foot), {0.0f, 0.0f}, {1.0f, 240.0f / 1280.0f}, {0.0f, 0.0f},
                  {0.0f, 0.0f});
  auto* wood = foot->AddComponent<engine::Image>();
  wood->sprite = Sprites::WHITE;
  wood->color = Palette::COUNTER_WOOD;
  wood->raycastTarget = false;
  // Centred on the foot's top edge and made after it, so it hides the seam: at 1280 it covers 150
  // to 330 and the foot ends at 240. The fraction stands in both calls and must stay the same in
  // both.
  ShopBand(scene, background, "Counter", Sprites::HOME_COUNTER, 240.0f / 1280.0f, 180.0f, 1.0f);
  // The centre lies 70 below the top and the band is 140 high, so at 1280 its upper edge meets the
  // top of the screen.
  ShopBand(scene, background, "Awning", Sprites::HOME_AWNING, 1.0f - 70.0f / 1280.0f, 140.0f, 1.0f);
}

}  // namespace

// Creates the view hidden, then its layers from back to front. The order of the steps matters
// twice: for what is drawn over what, and because BuildTabBar reads the nodeList filled here.
HomeView* BuildHomeView(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::CanvasGroup* root = ui.ViewRoot("HomeView", *context.canvas, UiKit::Shown::NO);
  engine::Transform& t = root->Owner().GetTransform();
  auto* view = AttachView<HomeView>(*root);

  engine::GameObject* background = ui.Fill("Background", t);
  auto* sky = background->AddComponent<engine::Image>();
  sky->sprite = Sprites::WHITE;
  // The same colour as the backdrop in BuildOpenLoading, so the background does not change when
  // the loading screen goes.
  sky->color = {0.99f, 0.84f, 0.6f, 1.0f};
  sky->bleedToScreenEdge = true;
  BuildShop(ui, background->GetTransform());

  engine::GameObject* pager = ui.Fill("Pages", t);
  auto* slider = pager->AddComponent<SliderView>();
  slider->canvas = context.canvas->Owner().GetComponent<engine::Canvas>();
  // The width the layout is designed for, read once here; it is not the width of the device's
  // screen. The canvas is used without a check, so context.canvas must sit on an object with a
  // Canvas.
  slider->canvasWidth = slider->canvas->referenceResolution.x;
  view->sliderView = slider;
  engine::Transform& pages = pager->GetTransform();
  // A braced list is evaluated from left to right, so the pages are created in this order and get
  // the indices 0 to 4, with home at 2. It must match the rows of TABS.
  slider->nodeList = {
      AddPage<StoreLayer>(context, pages, UiPaths::Name(UiPaths::HOME_STORE_PAGE), BuildStoreLayer),
      AddPage<StampLayer>(context, pages, UiPaths::Name(UiPaths::HOME_STAMP_PAGE), BuildStampLayer),
      AddPage<HomeLayer>(context, pages, UiPaths::Name(UiPaths::HOME_HOME_PAGE), BuildHomeLayer),
      AddPage<MilestoneLayer>(context, pages, UiPaths::Name(UiPaths::HOME_MILESTONE_PAGE),
                              BuildMilestoneLayer),
      AddPage<RankLayer>(context, pages, UiPaths::Name(UiPaths::HOME_RANK_PAGE), BuildRankLayer)};

  BuildTopBar(ui, t, view);
  // Last, so the bar is drawn over the pages and finds nodeList complete.
  BuildTabBar(ui, t, slider);
  return view;
}

// Builds the loading screen on a canvas of its own, not under context.canvas, so its place over
// the views comes from the canvas order and not from when it is called. The component sits on the
// canvas's object and gets the bar to fill.
OpenLoading* BuildOpenLoading(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::Canvas* canvas = engine::CreateCanvas(context.scene, "LoadingCanvas", OPEN_LOADING_ORDER);
  engine::GameObject& root = canvas->Owner();
  auto* loading = root.AddComponent<OpenLoading>();
  engine::Transform& t = root.GetTransform();
  // Opaque and catching every tap until it closes: nothing under it can be pressed unseen.
  engine::GameObject* backdrop = ui.Fill("Backdrop", t);
  auto* image = backdrop->AddComponent<engine::Image>();
  image->sprite = Sprites::WHITE;
  image->color = {0.99f, 0.84f, 0.6f, 1.0f};
  // Extends the colour to the real screen edges, so no strip of the home screen shows beside the
  // backdrop.
  image->bleedToScreenEdge = true;
  ui.Picture({.name = "Chest",
              .parent = t,
              .sprite = Sprites::CHEST,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {280.0f, 280.0f},
              .position = {0.0f, 140.0f}});
  ui.Label({.name = "Title",
            .parent = t,
            .text = "Shelfwise",
            .fontSize = 110.0f,
            .color = Palette::INK,
            .anchor = Anchor::CENTER,
            .size = {680.0f, 150.0f},
            .position = {0.0f, -80.0f},
            .bold = true});
  loading->loadingBar = ui.Bar({.name = "LoadingBar",
                                .parent = t,
                                .fillColor = Palette::GREEN,
                                .anchor = Anchor::CENTER,
                                .size = {460.0f, 44.0f},
                                .position = {0.0f, -260.0f}});
  // Set here so the bar starts empty, whatever amount ui.Bar begins with.
  loading->loadingBar->SetFillAmount(0.0f);
  ui.Label({.name = "Caption",
            .parent = t,
            .text = "Loading...",
            .fontSize = 34.0f,
            .color = Palette::INK,
            .anchor = Anchor::CENTER,
            .size = {460.0f, 50.0f},
            .position = {0.0f, -320.0f}});
  return loading;
}

}  // namespace game
