/*
 * Builds the pop-ups and overlays used around a running level: failing, pausing, buying a booster,
 * the coin counter and the loading curtain. Each public builder creates a root under the shared
 * canvas, attaches the view component to it, then adds the controls and stores in the view the
 * parts it has to change. Buttons call straight into that view through a captured pointer; the
 * rules of the game are not decided here. The helpers at the top hold the layouts that repeat:
 * priced buttons, on and off switches and booster cards. Sizes are in canvas units, and most
 * positions count from the centre of the pop-up's body.
 */
#include "engine/ui/UiBuilder.h"
#include "game/data/Sprites.h"
#include "game/scene/Layouts.h"
#include "game/scene/UiPaths.h"
#include "game/views/BuyBoostView.h"
#include "game/views/CoinView.h"
#include "game/views/FailView.h"
#include "game/views/GameLoadingView.h"
#include "game/views/PauseView.h"

namespace game {
namespace {

// Sets the image up for stretching to any size with its corners intact, and returns the same
// pointer so it can wrap a ui.Picture call. The image must not be null.
engine::Image* Sliced(engine::Image* image) {
  image->type = engine::Image::Type::SLICED;
  image->preserveAspect = false;
  return image;
}

// A wide button with an icon on the left, a label, and an optional price on the right.
engine::Button* OfferButton(UiKit& ui, engine::Transform& parent, const std::string& name,
                            glm::vec4 color, glm::vec2 size, glm::vec2 position,
                            const std::string& icon, const std::string& label,
                            const std::string& priceIcon, const std::string& price,
                            std::function<void()> onClick) {
  // The built-in label stays empty because the text is laid out by hand below, to leave room for
  // the icon and the price.
  engine::Button* button = ui.Button({.name = name,
                                      .parent = parent,
                                      .label = "",
                                      .color = color,
                                      .anchor = Anchor::CENTER,
                                      .size = size,
                                      .position = position,
                                      .onClick = std::move(onClick)});
  engine::Transform& t = button->Owner().GetTransform();
  // The icon's side follows the button's height: a button 110 high gets an icon of 68.2.
  const float side = size.y * 0.62f;
  ui.Picture({.name = "Icon",
              .parent = t,
              .sprite = icon,
              .color = Palette::WHITE,
              .anchor = Anchor::LEFT,
              .size = {side, side},
              .position = {20.0f, 2.0f}});
  // The price text alone decides the layout. With an empty one, priceIcon is ignored and the label
  // gets the free room.
  const bool priced = !price.empty();
  // For a button 460 wide and 110 high: 230 with a price, and 460 - 136.4 - 40 = 283.6 without.
  // The label is moved 30 to the left to make way for the price, or 20 to the right to clear the
  // icon.
  const float labelWidth = priced ? size.x * 0.5f : size.x - 2.0f * side - 40.0f;
  ui.Label({.name = "Label",
            .parent = t,
            .text = label,
            .fontSize = size.y * 0.4f,
            .color = Palette::WHITE,
            .anchor = Anchor::CENTER,
            .size = {labelWidth, size.y},
            .position = {priced ? -30.0f : 20.0f, 2.0f},
            .bold = true});
  if (priced) {
    // Placed from the right end, as the price is. On a button 460 by 110 the coin covers about 293
    // to 348 and the price text 356 to 446, so they do not touch. A price too wide for 90 needs
    // both positions changed.
    ui.Picture({.name = "PriceIcon",
                .parent = t,
                .sprite = priceIcon,
                .color = Palette::WHITE,
                .anchor = Anchor::RIGHT,
                .size = {side * 0.8f, side * 0.8f},
                .position = {-112.0f, 2.0f}});
    ui.Label({.name = "Price",
              .parent = t,
              .text = price,
              .fontSize = size.y * 0.4f,
              .color = Palette::GOLD,
              .anchor = Anchor::RIGHT,
              .size = {90.0f, size.y},
              .position = {-14.0f, 2.0f},
              .bold = true});
  }
  return button;
}

// A round switch button: the on and off pictures are children, exactly one shown.
void Switch(UiKit& ui, engine::Transform& parent, const std::string& name, const std::string& icon,
            const std::string& caption, float x, engine::Handle<engine::GameObject>& on,
            engine::Handle<engine::GameObject>& off, std::function<void()> onClick) {
  // Shared by the node and both circles, so the switch keeps its outline when it changes.
  constexpr float SIZE = 120.0f;
  engine::GameObject* object = ui.Node({.name = name,
                                        .parent = parent,
                                        .anchor = Anchor::CENTER,
                                        .size = {SIZE, SIZE},
                                        .position = {x, 190.0f}});
  engine::Transform& t = object->GetTransform();
  // The button sits on the node above both pictures, so one listener serves both states and hiding
  // either picture leaves it in place.
  object->AddComponent<engine::Button>()->AddListener(std::move(onClick));
  engine::Image* onPicture = ui.Picture({.name = "On",
                                         .parent = t,
                                         .sprite = Sprites::CIRCLE,
                                         .color = Palette::GREEN,
                                         .anchor = Anchor::CENTER,
                                         .size = {SIZE, SIZE}});
  ui.Picture({.name = "Icon",
              .parent = onPicture->Owner().GetTransform(),
              .sprite = icon,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {70.0f, 70.0f}});
  // Same size and place as the "On" circle, with the same icon again. Each state is a complete
  // picture, so changing state only means showing one and hiding the other.
  engine::Image* offPicture = ui.Picture({.name = "Off",
                                          .parent = t,
                                          .sprite = Sprites::CIRCLE,
                                          .color = Palette::GREY,
                                          .anchor = Anchor::CENTER,
                                          .size = {SIZE, SIZE}});
  ui.Picture({.name = "Icon",
              .parent = offPicture->Owner().GetTransform(),
              .sprite = icon,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {70.0f, 70.0f}});
  // Added last, so the stroke crosses the icon. It is a child of the grey circle and is hidden
  // along with it.
  ui.Picture({.name = "Slash",
              .parent = offPicture->Owner().GetTransform(),
              .sprite = Sprites::OFF_SLASH,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {84.0f, 84.0f}});
  // The switch starts out showing "on", whatever the real setting is; the view has to correct it
  // through the two handles.
  offPicture->Owner().SetActive(false);
  // Written into the view's own fields through the reference parameters, so the view can swap the
  // pictures later.
  on = &onPicture->Owner();
  off = &offPicture->Owner();
  // A child of the parent and not of the switch, so it is not part of the button. It ends at 124
  // and the circle starts at 130, both from the body's centre.
  ui.Label({.name = "Caption",
            .parent = parent,
            .text = caption,
            .fontSize = 26.0f,
            .color = Palette::INK,
            .anchor = Anchor::CENTER,
            .size = {170.0f, 36.0f},
            .position = {x, 106.0f},
            .bold = true});
}

// One of the two offers of the booster pop-up: the booster's icon, the amount and a button.
engine::Image* OfferCard(UiKit& ui, engine::Transform& body, const std::string& name, float x,
                         glm::vec4 color, const std::string& icon, const std::string& label,
                         std::function<void()> onClick) {
  // Returns the booster's picture, not the card, since that is what the view keeps. The icon
  // parameter is something else: it is the coin or advertisement sign on the card's button.
  engine::Image* card = Sliced(ui.Picture({.name = name,
                                           .parent = body,
                                           .sprite = Sprites::PANEL,
                                           .color = Palette::WHITE,
                                           .anchor = Anchor::CENTER,
                                           .size = {250.0f, 300.0f},
                                           .position = {x, -95.0f}}));
  engine::Transform& t = card->Owner().GetTransform();
  // The hint sprite is only a start. The view receives this picture and can set the sprite of the
  // booster on offer.
  engine::Image* boost = ui.Picture({.name = "Icon",
                                     .parent = t,
                                     .sprite = Sprites::HINT,
                                     .color = Palette::WHITE,
                                     .anchor = Anchor::CENTER,
                                     .size = {110.0f, 110.0f},
                                     .position = {0.0f, 72.0f}});
  ui.Label({.name = "Amount",
            .parent = t,
            .text = "x1",
            .fontSize = 36.0f,
            .color = Palette::INK,
            .anchor = Anchor::CENTER,
            .size = {120.0f, 44.0f},
            .position = {0.0f, -8.0f},
            .bold = true});
  // The name is the same on both cards, so a lookup has to go through the card's own name,
  // "CoinOffer" or "AdOffer".
  ui.Button({.name = "Button",
             .parent = t,
             .label = label,
             .icon = icon,
             .color = color,
             .anchor = Anchor::BOTTOM,
             .size = {210.0f, 84.0f},
             .position = {0.0f, 20.0f},
             .onClick = std::move(onClick)});
  return boost;
}

}  // namespace

// Shows two ways to go on and one to give up. Both offers come from OfferButton at the same size,
// 125 apart in height, which leaves 15 between them.
FailView* BuildFailView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup = ui.PopupFrame("FailView", *context.canvas, "Time's up!", {600.0f, 780.0f});
  // The view lives on the pop-up's root and the buttons lie below that root, so the pointer they
  // capture belongs to the same tree.
  auto* view = AttachView<FailView>(popup);
  engine::Transform& body = *popup.body;
  ui.Picture({.name = "Clock",
              .parent = body,
              .sprite = Sprites::CLOCK,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {160.0f, 160.0f},
              .position = {0.0f, 200.0f}});
  ui.Label({.name = "Question",
            .parent = body,
            .text = "Need more time?",
            .fontSize = 40.0f,
            .color = Palette::INK,
            .anchor = Anchor::CENTER,
            .size = {520.0f, 60.0f},
            .position = {0.0f, 90.0f},
            .bold = true});
  // The price shown is made from FailView's own constant, so changing the cost there changes the
  // label too.
  OfferButton(ui, body, UiPaths::Name(UiPaths::FAIL_COIN_CONTINUE), Palette::GREEN,
              {460.0f, 110.0f}, {0.0f, -20.0f}, Sprites::CLOCK, "+60s", Sprites::COIN,
              std::to_string(FailView::CONTINUE_COST), [view] { view->ResumeByCoin(); });
  // The empty price and price icon choose OfferButton's layout without a price, where the longer
  // label gets 283.6 instead of 230.
  OfferButton(ui, body, UiPaths::Name(UiPaths::FAIL_FREE_CONTINUE), Palette::BLUE, {460.0f, 110.0f},
              {0.0f, -145.0f}, Sprites::PLAY, "+60s free", "", "", [view] { view->ResumeByAds(); });
  ui.Label({.name = "Warning",
            .parent = body,
            .text = "Giving up costs a life",
            .fontSize = 28.0f,
            .color = Palette::INK,
            .anchor = Anchor::CENTER,
            .size = {460.0f, 40.0f},
            .position = {0.0f, -232.0f}});
  // The press only calls Close; nothing here takes the life that the warning speaks of.
  ui.Button({.name = UiPaths::Name(UiPaths::FAIL_GIVE_UP),
             .parent = body,
             .label = "Give up",
             .icon = Sprites::HEART,
             .color = Palette::RED,
             .anchor = Anchor::BOTTOM,
             .size = {300.0f, 90.0f},
             .position = {0.0f, 50.0f},
             .onClick = [view] { view->Close(); }});
  return view;
}

// Three switches stand in a row above three buttons. The switches write their pictures into the
// view's on and off pairs, so each call must be given the pair that belongs to its own toggle.
PauseView* BuildPauseView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup = ui.PopupFrame("PauseView", *context.canvas, "Paused", {600.0f, 780.0f});
  auto* view = AttachView<PauseView>(popup);
  engine::Transform& body = *popup.body;
  // The switches stand 170 apart, which is exactly the width of a caption box. The captions
  // therefore meet without overlapping, and the circles, 120 wide, keep 50 between them.
  Switch(ui, body, UiPaths::Name(UiPaths::PAUSE_MUSIC), Sprites::MUSIC, "Music", -170.0f,
         view->musicOn, view->musicOff, [view] { view->ToggleMusic(); });
  Switch(ui, body, UiPaths::Name(UiPaths::PAUSE_SOUND), Sprites::SOUND, "Sound", 0.0f,
         view->soundOn, view->soundOff, [view] { view->ToggleSound(); });
  Switch(ui, body, UiPaths::Name(UiPaths::PAUSE_VIBRATION), Sprites::VIBRATION, "Vibration", 170.0f,
         view->vibrationOn, view->vibrationOff, [view] { view->ToggleHaptic(); });
  // The three buttons are 110 high and placed 125 apart, at -10, -135 and -260, so 15 stays free
  // between them. A fourth would need the pop-up to be taller.
  ui.Button({.name = UiPaths::Name(UiPaths::PAUSE_CONTINUE),
             .parent = body,
             .label = "Continue",
             .icon = Sprites::PLAY,
             .color = Palette::GREEN,
             .anchor = Anchor::CENTER,
             .size = {420.0f, 110.0f},
             .position = {0.0f, -10.0f},
             .onClick = [view] { view->Continue(); }});
  ui.Button({.name = UiPaths::Name(UiPaths::PAUSE_REPLAY),
             .parent = body,
             .label = "Replay",
             .icon = Sprites::REPLAY,
             .color = Palette::BLUE,
             .anchor = Anchor::CENTER,
             .size = {420.0f, 110.0f},
             .position = {0.0f, -135.0f},
             .onClick = [view] { view->Replay(); }});
  ui.Button({.name = UiPaths::Name(UiPaths::PAUSE_HOME),
             .parent = body,
             .label = "Home",
             .icon = Sprites::HOME,
             .color = Palette::ORANGE,
             .anchor = Anchor::CENTER,
             .size = {420.0f, 110.0f},
             .position = {0.0f, -260.0f},
             .onClick = [view] { view->BackToHome(); }});
  return view;
}

// Shows the booster large at the top and again on two cards, one for coins and one for an
// advertisement. The view keeps all three pictures, since they have to show the same booster.
BuyBoostView* BuildBuyBoostView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("BuyBoostView", *context.canvas, "Need a boost?", {600.0f, 620.0f});
  auto* view = AttachView<BuyBoostView>(popup);
  engine::Transform& body = *popup.body;
  // The sprites the view can choose from, in the order hint, shuffle, freeze. The pictures built
  // below start with the first entry, so a new first entry means changing them too.
  view->boostIconList = {Sprites::HINT, Sprites::SHUFFLE, Sprites::FREEZE};
  view->titleIcon = ui.Picture({.name = "TitleIcon",
                                .parent = body,
                                .sprite = Sprites::HINT,
                                .color = Palette::WHITE,
                                .anchor = Anchor::CENTER,
                                .size = {150.0f, 150.0f},
                                .position = {0.0f, 150.0f}});
  // The cards are 250 wide and centred at -138 and 138, so 26 stays free between them. The
  // button's label is the cost from BuyBoostView's constant.
  view->freePack1Icon =
      OfferCard(ui, body, "CoinOffer", -138.0f, Palette::GREEN, Sprites::COIN,
                std::to_string(BuyBoostView::BOOST_COST), [view] { view->BuyByCoin(); });
  view->freePack2Icon = OfferCard(ui, body, "AdOffer", 138.0f, Palette::BLUE, Sprites::AD, "Free",
                                  [view] { view->WatchAds(); });
  // Moved 24 outwards and 24 upwards from the corner, so it overhangs the frame instead of
  // covering what is inside.
  ui.IconButton({.name = UiPaths::Name(UiPaths::BUY_BOOST_CLOSE),
                 .parent = body,
                 .icon = Sprites::CLOSE,
                 .color = Palette::RED,
                 .anchor = Anchor::TOP_RIGHT,
                 .size = 80.0f,
                 .position = {24.0f, 24.0f},
                 .onClick = [view] { view->Close(); }});
  return view;
}

// Builds a coin counter and three loose coins on a root that starts hidden. The view gets the
// counter's icon and the coins as rectangles, so it can move the coins in relation to the icon.
CoinView* BuildCoinView(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::CanvasGroup* root = ui.ViewRoot("CoinView", *context.canvas, UiKit::Shown::NO);
  engine::Transform& t = root->Owner().GetTransform();
  auto* view = root->Owner().AddComponent<CoinView>();
  // Does by hand what AttachView does: without this the view would have no group to fade with.
  view->canvasGroup = root;
  engine::Image* pill = Sliced(ui.Picture({.name = "Counter",
                                           .parent = t,
                                           .sprite = Sprites::PILL,
                                           .color = {0.0f, 0.0f, 0.0f, 0.45f},
                                           .anchor = Anchor::TOP,
                                           .size = {310.0f, 72.0f},
                                           .position = {0.0f, -150.0f}}));
  engine::Transform& pillT = pill->Owner().GetTransform();
  // At 76 it is 4 higher than the pill, so it stands out 2 above and below. It ends at 86 and the
  // value starts at 94.
  engine::Image* icon = ui.Picture({.name = "Icon",
                                    .parent = pillT,
                                    .sprite = Sprites::COIN,
                                    .color = Palette::WHITE,
                                    .anchor = Anchor::LEFT,
                                    .size = {76.0f, 76.0f},
                                    .position = {10.0f, 0.0f}});
  view->targetTrs = icon->GetRectTransform();
  // Room for seven digits after the icon.
  view->coinTxt = ui.Label({.name = "Value",
                            .parent = pillT,
                            .text = "0",
                            .fontSize = 40.0f,
                            .color = Palette::WHITE,
                            .anchor = Anchor::LEFT,
                            .size = {204.0f, 64.0f},
                            .position = {94.0f, 0.0f},
                            .bold = true});
  // Keeps the first digit beside the icon while the total changes length.
  view->coinTxt->alignment = engine::Text::Alignment::LEFT;
  // A low arch around the middle of the screen. The coins are 84 wide and only 60 apart, so they
  // overlap like a small heap.
  const glm::vec2 starts[] = {{-60.0f, 20.0f}, {0.0f, 50.0f}, {60.0f, 20.0f}};
  engine::RectTransform* coins[3];
  for (int i = 0; i < 3; ++i) {
    // Names count from 1, so "Coin1" is the object behind coinVfx1, and so on.
    engine::Image* coin = ui.Picture({.name = "Coin" + std::to_string(i + 1),
                                      .parent = t,
                                      .sprite = Sprites::COIN,
                                      .color = Palette::WHITE,
                                      .anchor = Anchor::CENTER,
                                      .size = {84.0f, 84.0f},
                                      .position = starts[i]});
    // Out of sight until the view shows them; the rectangle taken next can be kept all the same.
    coin->Owner().SetActive(false);
    coins[i] = coin->GetRectTransform();
  }
  // The view has three separate fields and not a list, so a fourth coin needs a new field there as
  // well as a longer array here.
  view->coinVfx1 = coins[0];
  view->coinVfx2 = coins[1];
  view->coinVfx3 = coins[2];
  // A counter over the reward pop-ups must never take their taps.
  for (engine::Transform* child : t.Children()) {
    for (engine::Graphic* g : child->Owner().GetComponents<engine::Graphic>())
      g->raycastTarget = false;
  }
  return view;
}

// Builds a curtain of two halves with the game's name split across them. Both halves are made
// before both titles, because the halves overlap in the middle and the second one would otherwise
// cover part of the first title.
GameLoadingView* BuildGameLoadingView(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::CanvasGroup* root = ui.ViewRoot("GameLoadingView", *context.canvas, UiKit::Shown::NO);
  engine::Transform& t = root->Owner().GetTransform();
  auto* view = root->Owner().AddComponent<GameLoadingView>();
  view->canvasGroup = root;
  // Each half is a little wider than half the screen so they overlap while closed, and
  // narrow enough to leave it entirely once slid open.
  constexpr float HALF_WIDTH = 520.0f;
  // Makes one half and returns its rectangle for the view to slide. The lambda captures by
  // reference, which holds because it is only called inside this function.
  auto half = [&](const std::string& name, float x) {
    engine::GameObject* object = ui.Fill(name, t);
    engine::RectTransform& rect = engine::UiRectOf(*object);
    // Replaces the full stretch from Fill: both anchors share the middle in x and span the whole
    // height in y. The size delta below is then a true width of 520, and its 0 means no change
    // from the screen's height.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({HALF_WIDTH, 0.0f});
    object->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = Sprites::CURTAIN;
    image->color = {0.93f, 0.52f, 0.2f, 1.0f};
    // The halves only show; they do not catch presses.
    image->raycastTarget = false;
    return &rect;
  };
  // The two halves get the same offset with opposite signs, taken from the view's own constant, so
  // the place they are built in matches the number the view knows.
  view->bgLeft = half("BgLeft", -GameLoadingView::HALF_OFFSET);
  view->bgRight = half("BgRight", GameLoadingView::HALF_OFFSET);
  auto title = [&](const std::string& name, const std::string& text, float x,
                   engine::Text::Alignment alignment) {
    // The node stands at the centre and the text is moved inside it. The view gets the node, so
    // each title starts from x 0 and can be moved without knowing the text's own offset.
    engine::GameObject* node =
        ui.Node({.name = name, .parent = t, .anchor = Anchor::CENTER, .size = {10.0f, 160.0f}});
    engine::Text* label = ui.Label({.name = "Text",
                                    .parent = node->GetTransform(),
                                    .text = text,
                                    .fontSize = 104.0f,
                                    .color = Palette::WHITE,
                                    .anchor = Anchor::CENTER,
                                    .size = {340.0f, 160.0f},
                                    .position = {x, 0.0f},
                                    .bold = true});
    label->alignment = alignment;
    return node->GetComponent<engine::RectTransform>();
  };
  // The boxes are 340 wide and centred at -174 and 174, so the left one ends at -4 and the right
  // one starts at 4. With the text aligned towards the middle, the parts read as one word,
  // "Shelfwise". A new name has to be split here and changed in the home and loading titles too.
  view->titleLeft = title("TitleLeft", "Shelf", -174.0f, engine::Text::Alignment::RIGHT);
  view->titleRight = title("TitleRight", "wise", 174.0f, engine::Text::Alignment::LEFT);
  return view;
}

}  // namespace game
