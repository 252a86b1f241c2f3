/*
 * Lays out the shop twice: as a popup over the canvas, and as a page whose object the caller
 * supplies. Both attach their view component first, build the controls under it, and store in the
 * view the texts that change later. The free-coins button and the allowance rows come from shared
 * helpers, so the two shops differ only in place, size and colour there. Button callbacks hold a
 * plain pointer to the view, so the view must live as long as its buttons.
 */
#include "game/data/Sprites.h"
#include "game/scene/HomePages.h"
#include "game/scene/Layouts.h"
#include "game/scene/UiPaths.h"
#include "game/views/StoreLayer.h"
#include "game/views/StoreView.h"

namespace game {
namespace {

// Appended piece by piece: g++ 12 misreads a literal-plus-string chain here.
std::string WatchAdLabel() {
  std::string label = "Watch ad: +";
  label += std::to_string(StoreLayer::FREE_COIN_REWARD);
  label += " coins";
  return label;
}
// Takes the same constant as the button's label, so the amount on the card and the one on the
// button can't drift apart.
std::string AmountLabel() {
  std::string label = "+";
  label += std::to_string(StoreLayer::FREE_COIN_REWARD);
  return label;
}

// The free-ad allowance: how many rewards are left and when the next one comes back.
struct AllowanceTexts {
  // Shows "0" until the view that receives it writes a number.
  engine::Text* value;
  // Starts empty, so nothing stands beside the clock icon until a time is written.
  engine::Text* timer;
};
// Builds two rows around the parent's centre line: caption and count at y, clock and timer 56
// lower. With y = 90 the second row is at 34. The caller must hand both returned texts to its
// view, as nothing else here keeps them.
AllowanceTexts Allowance(UiKit& ui, engine::Transform& parent, float y) {
  engine::Text* caption = ui.Label({.name = "FreeAdsCaption",
                                    .parent = parent,
                                    .text = "Free coins left:",
                                    .fontSize = 34.0f,
                                    .color = Palette::INK,
                                    .anchor = Anchor::CENTER,
                                    .size = {340.0f, 50.0f},
                                    .position = {-40.0f, y}});
  // The caption's box ends at x = -40 + 170 = 130 and the count's begins at 190 - 60 = 130.
  // Aligning one right and the other left makes them meet there and read as one line, however many
  // digits the count has.
  caption->alignment = engine::Text::Alignment::RIGHT;
  engine::Text* value = ui.Label({.name = "FreeAdsValue",
                                  .parent = parent,
                                  .text = "0",
                                  .fontSize = 44.0f,
                                  .color = Palette::GREEN,
                                  .anchor = Anchor::CENTER,
                                  .size = {120.0f, 56.0f},
                                  .position = {190.0f, y},
                                  .bold = true});
  value->alignment = engine::Text::Alignment::LEFT;
  // Only decoration, so it is taken out of hit testing. Its right edge is at -70 + 22 = -48, 8
  // short of the timer's box, which begins at 60 - 100 = -40.
  ui.Picture({.name = "ClockIcon",
              .parent = parent,
              .sprite = Sprites::CLOCK,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {44.0f, 44.0f},
              .position = {-70.0f, y - 56.0f}})
      ->raycastTarget = false;
  engine::Text* timer = ui.Label({.name = "FreeAdsTimer",
                                  .parent = parent,
                                  .text = "",
                                  .fontSize = 32.0f,
                                  .color = Palette::INK,
                                  .anchor = Anchor::CENTER,
                                  .size = {200.0f, 48.0f},
                                  .position = {60.0f, y - 56.0f},
                                  .bold = true});
  // Left-aligned to stay next to the clock as the text changes length.
  timer->alignment = engine::Text::Alignment::LEFT;
  return {value, timer};
}

// The free-coins button; its label is long, so it gets a smaller type than the kit's.
void FreeCoinButton(UiKit& ui, engine::Transform& parent, glm::vec4 colour, glm::vec2 anchor,
                    glm::vec2 size, glm::vec2 position, std::function<void()> onClick) {
  engine::Button* button = ui.Button({.name = "FreeCoinButton",
                                      .parent = parent,
                                      .label = WatchAdLabel(),
                                      .icon = Sprites::AD,
                                      .color = colour,
                                      .anchor = anchor,
                                      .size = size,
                                      .position = position,
                                      .onClick = std::move(onClick)});
  // The kit names the text child "Label" and makes one only for a button with a label. The lookup
  // goes by that name: if the kit renamed it, the button would keep the kit's larger type without
  // any error. A height of 100 gives 30 here instead of the kit's 42.
  if (engine::GameObject* label = button->Owner().Find("Label")) {
    label->GetComponent<engine::Text>()->fontSize = size.y * 0.3f;
  }
}

}  // namespace

// Builds the shop popup and returns its view. PopupFrame leaves it hidden, so showing it is up to
// the view's owner.
StoreView* BuildStoreView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup = ui.PopupFrame("StoreView", *context.canvas, "Store", {620.0f, 940.0f});
  auto* view = AttachView<StoreView>(popup);
  engine::Transform& body = *popup.body;
  // One currency line. The name serves twice: as it is for the number's object, and with "Icon"
  // added for the picture, such as "Coins" and "CoinsIcon".
  struct Row {
    const char* name;
    const char* icon;
    float y;
  };
  // Filled in the order of the rows below and read back by index further down, so a change in the
  // order of the rows must be made in both places.
  engine::Text* texts[3];
  const Row rows[] = {{"Coins", Sprites::COIN, 300.0f},
                      {"Stars", Sprites::STAR, 190.0f},
                      {"Lives", Sprites::HEART, 80.0f}};
  for (int i = 0; i < 3; ++i) {
    ui.Picture({.name = std::string(rows[i].name) + "Icon",
                .parent = body,
                .sprite = rows[i].icon,
                .color = Palette::WHITE,
                .anchor = Anchor::CENTER,
                .size = {84.0f, 84.0f},
                .position = {-150.0f, rows[i].y}});
    texts[i] = ui.Label({.name = rows[i].name,
                         .parent = body,
                         .text = "0",
                         .fontSize = 52.0f,
                         .color = Palette::INK,
                         .anchor = Anchor::CENTER,
                         .size = {260.0f, 84.0f},
                         .position = {60.0f, rows[i].y},
                         .bold = true});
  }
  // Index 0 is coins, 1 is stars and 2 is lives, as listed in the rows.
  view->coinTxt = texts[0];
  view->starTxt = texts[1];
  view->heartTxt = texts[2];
  // Sits at y = 30, just under the lives row at 80, and is empty until the view writes to it.
  view->heartFullTxt = ui.Label({.name = "LivesTimer",
                                 .parent = body,
                                 .text = "",
                                 .fontSize = 30.0f,
                                 .color = Palette::INK,
                                 .anchor = Anchor::CENTER,
                                 .size = {300.0f, 44.0f},
                                 .position = {60.0f, 30.0f}});

  engine::Image* offer = ui.Panel({.name = "FreeCoins",
                                   .parent = body,
                                   .color = Palette::WHITE,
                                   .anchor = Anchor::CENTER,
                                   .size = {540.0f, 280.0f},
                                   .position = {0.0f, -140.0f}});
  // What follows is placed from the centre of this box, not of the popup, so moving the box takes
  // the allowance and the button along.
  engine::Transform& o = offer->Owner().GetTransform();
  AllowanceTexts allowance = Allowance(ui, o, 90.0f);
  view->freeAdsValueTxt = allowance.value;
  view->freeAdsTimerTxt = allowance.timer;
  // The box reaches 140 up and down from its centre. The button covers -25 to -125, which leaves
  // 15 below it and keeps it clear of the timer row at 34.
  FreeCoinButton(ui, o, Palette::BLUE, Anchor::CENTER, {500.0f, 100.0f}, {0.0f, -75.0f},
                 [view] { view->FreeCoin(); });

  // The name comes from the UiPaths constant, so the object follows when that path changes.
  ui.Button({.name = UiPaths::Name(UiPaths::STORE_CLOSE),
             .parent = body,
             .label = "Close",
             .color = Palette::GREEN,
             .anchor = Anchor::BOTTOM,
             .size = {300.0f, 110.0f},
             .position = {0.0f, 70.0f},
             .onClick = [view] { view->Close(); }});
  return view;
}

// Puts the shop on a page that already exists, so there is no dimming, frame or close button here,
// and no hiding either.
StoreLayer* BuildStoreLayer(SceneContext& context, engine::GameObject& page) {
  UiKit& ui = context.ui;
  auto* layer = page.AddComponent<StoreLayer>();
  engine::Transform& t = page.GetTransform();
  engine::Image* ribbon = ui.Picture({.name = "Ribbon",
                                      .parent = t,
                                      .sprite = Sprites::BANNER,
                                      .color = Palette::ORANGE,
                                      .anchor = Anchor::CENTER,
                                      .size = {520.0f, 120.0f},
                                      .position = {0.0f, 400.0f}});
  // Picture keeps a sprite's proportions; turned off so the ribbon fills its whole 520 by 120.
  ribbon->preserveAspect = false;
  ui.Label({.name = "Title",
            .parent = ribbon->Owner().GetTransform(),
            .text = "Shop",
            .fontSize = 56.0f,
            .color = Palette::WHITE,
            .anchor = Anchor::CENTER,
            .size = {440.0f, 90.0f},
            .position = {0.0f, 6.0f},
            .bold = true});

  engine::Image* card = ui.Panel({.name = "FreeCoins",
                                  .parent = t,
                                  .color = Palette::CREAM,
                                  .anchor = Anchor::CENTER,
                                  .size = {600.0f, 700.0f}});
  engine::Transform& c = card->Owner().GetTransform();
  // Made before the coins so that it is drawn behind them.
  engine::Image* glow = ui.Picture({.name = "Glow",
                                    .parent = c,
                                    .sprite = Sprites::RAYS,
                                    .color = {1.0f, 0.88f, 0.45f, 0.6f},
                                    .anchor = Anchor::CENTER,
                                    .size = {380.0f, 380.0f},
                                    .position = {0.0f, 160.0f}});
  glow->raycastTarget = false;
  // The lower two coins are 130 wide with centres 120 apart, so they overlap by 10. The third
  // comes last and lies over both, which makes the three look like a pile.
  const std::pair<const char*, glm::vec2> pile[] = {
      {"Coin1", {-60.0f, 130.0f}}, {"Coin2", {60.0f, 130.0f}}, {"Coin3", {0.0f, 190.0f}}};
  for (const auto& [name, position] : pile) {
    ui.Picture({.name = name,
                .parent = c,
                .sprite = Sprites::COIN,
                .color = Palette::WHITE,
                .anchor = Anchor::CENTER,
                .size = {130.0f, 130.0f},
                .position = position})
        ->raycastTarget = false;
  }
  ui.Label({.name = "Amount",
            .parent = c,
            .text = AmountLabel(),
            .fontSize = 64.0f,
            .color = Palette::INK,
            .anchor = Anchor::CENTER,
            .size = {300.0f, 80.0f},
            .position = {0.0f, 30.0f},
            .bold = true});
  // Puts the count at -60 and the timer at -116, between the amount above and the button at the
  // card's bottom.
  AllowanceTexts allowance = Allowance(ui, c, -60.0f);
  layer->freeAdsValueTxt = allowance.value;
  layer->freeAdsTimerTxt = allowance.timer;
  // At a height of 120 the label gets a type size of 36.
  FreeCoinButton(ui, c, Palette::GREEN, Anchor::BOTTOM, {560.0f, 120.0f}, {0.0f, 50.0f},
                 [layer] { layer->FreeCoin(); });
  return layer;
}

}  // namespace game
