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
  engine::Button* button =
      ui.Button(name, parent, color, Anchor::CENTER, size, position, "", std::move(onClick));
  engine::Transform& t = button->Owner().GetTransform();
  const float side = size.y * 0.62f;
  ui.Picture("Icon", t, icon, Palette::WHITE, Anchor::LEFT, {side, side}, {20.0f, 2.0f});
  const bool priced = !price.empty();
  const float labelWidth = priced ? size.x * 0.5f : size.x - 2.0f * side - 40.0f;
  ui.Label("Label", t, label, size.y * 0.4f, Palette::WHITE, Anchor::CENTER, {labelWidth, size.y},
           {priced ? -30.0f : 20.0f, 2.0f}, true);
  if (priced) {
    ui.Picture("PriceIcon", t, priceIcon, Palette::WHITE, Anchor::RIGHT, {side * 0.8f, side * 0.8f},
               {-112.0f, 2.0f});
    ui.Label("Price", t, price, size.y * 0.4f, Palette::GOLD, Anchor::RIGHT, {90.0f, size.y},
             {-14.0f, 2.0f}, true);
  }
  return button;
}

// A round switch button: the on and off pictures are children, exactly one shown.
void Switch(UiKit& ui, engine::Transform& parent, const std::string& name, const std::string& icon,
            const std::string& caption, float x, engine::Handle<engine::GameObject>& on,
            engine::Handle<engine::GameObject>& off, std::function<void()> onClick) {
  constexpr float SIZE = 120.0f;
  engine::GameObject* object = ui.Node(name, parent, Anchor::CENTER, {SIZE, SIZE}, {x, 190.0f});
  engine::Transform& t = object->GetTransform();
  object->AddComponent<engine::Button>()->AddListener(std::move(onClick));
  engine::Image* onPicture =
      ui.Picture("On", t, Sprites::CIRCLE, Palette::GREEN, Anchor::CENTER, {SIZE, SIZE});
  ui.Picture("Icon", onPicture->Owner().GetTransform(), icon, Palette::WHITE, Anchor::CENTER,
             {70.0f, 70.0f});
  engine::Image* offPicture =
      ui.Picture("Off", t, Sprites::CIRCLE, Palette::GREY, Anchor::CENTER, {SIZE, SIZE});
  ui.Picture("Icon", offPicture->Owner().GetTransform(), icon, Palette::WHITE, Anchor::CENTER,
             {70.0f, 70.0f});
  ui.Picture("Slash", offPicture->Owner().GetTransform(), Sprites::OFF_SLASH, Palette::WHITE,
             Anchor::CENTER, {84.0f, 84.0f});
  offPicture->Owner().SetActive(false);
  on = &onPicture->Owner();
  off = &offPicture->Owner();
  ui.Label("Caption", parent, caption, 26.0f, Palette::INK, Anchor::CENTER, {170.0f, 36.0f},
           {x, 106.0f}, true);
}

// One of the two offers of the booster pop-up: the booster's icon, the amount and a button.
engine::Image* OfferCard(UiKit& ui, engine::Transform& body, const std::string& name, float x,
                         glm::vec4 color, const std::string& icon, const std::string& label,
                         std::function<void()> onClick) {
  engine::Image* card = Sliced(ui.Picture(name, body, Sprites::PANEL, Palette::WHITE,
                                          Anchor::CENTER, {250.0f, 300.0f}, {x, -95.0f}));
  engine::Transform& t = card->Owner().GetTransform();
  engine::Image* boost = ui.Picture("Icon", t, Sprites::HINT, Palette::WHITE, Anchor::CENTER,
                                    {110.0f, 110.0f}, {0.0f, 72.0f});
  ui.Label("Amount", t, "x1", 36.0f, Palette::INK, Anchor::CENTER, {120.0f, 44.0f}, {0.0f, -8.0f},
           true);
  ui.Button("Button", t, color, Anchor::BOTTOM, {210.0f, 84.0f}, {0.0f, 20.0f}, label,
            std::move(onClick), icon);
  return boost;
}

}  // namespace

FailView* BuildFailView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup = ui.PopupFrame("FailView", *context.canvas, "Time's up!", {600.0f, 780.0f});
  auto* view = AttachView<FailView>(popup);
  engine::Transform& body = *popup.body;
  ui.Picture("Clock", body, Sprites::CLOCK, Palette::WHITE, Anchor::CENTER, {160.0f, 160.0f},
             {0.0f, 200.0f});
  ui.Label("Question", body, "Need more time?", 40.0f, Palette::INK, Anchor::CENTER,
           {520.0f, 60.0f}, {0.0f, 90.0f}, true);
  OfferButton(ui, body, UiPaths::Name(UiPaths::FAIL_COIN_CONTINUE), Palette::GREEN,
              {460.0f, 110.0f}, {0.0f, -20.0f}, Sprites::CLOCK, "+60s", Sprites::COIN,
              std::to_string(FailView::CONTINUE_COST), [view] { view->ResumeByCoin(); });
  OfferButton(ui, body, UiPaths::Name(UiPaths::FAIL_FREE_CONTINUE), Palette::BLUE, {460.0f, 110.0f},
              {0.0f, -145.0f}, Sprites::PLAY, "+60s free", "", "", [view] { view->ResumeByAds(); });
  ui.Label("Warning", body, "Giving up costs a life", 24.0f, Palette::INK, Anchor::CENTER,
           {460.0f, 34.0f}, {0.0f, -232.0f});
  ui.Button(
      UiPaths::Name(UiPaths::FAIL_GIVE_UP), body, Palette::RED, Anchor::BOTTOM, {300.0f, 90.0f},
      {0.0f, 50.0f}, "Give up", [view] { view->Close(); }, Sprites::HEART);
  return view;
}

PauseView* BuildPauseView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup = ui.PopupFrame("PauseView", *context.canvas, "Paused", {600.0f, 780.0f});
  auto* view = AttachView<PauseView>(popup);
  engine::Transform& body = *popup.body;
  Switch(ui, body, UiPaths::Name(UiPaths::PAUSE_MUSIC), Sprites::MUSIC, "Music", -170.0f,
         view->musicOn, view->musicOff, [view] { view->ToggleMusic(); });
  Switch(ui, body, UiPaths::Name(UiPaths::PAUSE_SOUND), Sprites::SOUND, "Sound", 0.0f,
         view->soundOn, view->soundOff, [view] { view->ToggleSound(); });
  Switch(ui, body, UiPaths::Name(UiPaths::PAUSE_VIBRATION), Sprites::VIBRATION, "Vibration", 170.0f,
         view->vibrationOn, view->vibrationOff, [view] { view->ToggleHaptic(); });
  ui.Button(
      UiPaths::Name(UiPaths::PAUSE_CONTINUE), body, Palette::GREEN, Anchor::CENTER,
      {420.0f, 110.0f}, {0.0f, -10.0f}, "Continue", [view] { view->Continue(); }, Sprites::PLAY);
  ui.Button(
      UiPaths::Name(UiPaths::PAUSE_REPLAY), body, Palette::BLUE, Anchor::CENTER, {420.0f, 110.0f},
      {0.0f, -135.0f}, "Replay", [view] { view->Replay(); }, Sprites::REPLAY);
  ui.Button(
      UiPaths::Name(UiPaths::PAUSE_HOME), body, Palette::ORANGE, Anchor::CENTER, {420.0f, 110.0f},
      {0.0f, -260.0f}, "Home", [view] { view->BackToHome(); }, Sprites::HOME);
  return view;
}

BuyBoostView* BuildBuyBoostView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("BuyBoostView", *context.canvas, "Need a boost?", {600.0f, 620.0f});
  auto* view = AttachView<BuyBoostView>(popup);
  engine::Transform& body = *popup.body;
  view->boostIconList = {Sprites::HINT, Sprites::SHUFFLE, Sprites::FREEZE};
  view->titleIcon = ui.Picture("TitleIcon", body, Sprites::HINT, Palette::WHITE, Anchor::CENTER,
                               {150.0f, 150.0f}, {0.0f, 150.0f});
  view->freePack1Icon =
      OfferCard(ui, body, "CoinOffer", -138.0f, Palette::GREEN, Sprites::COIN,
                std::to_string(BuyBoostView::BOOST_COST), [view] { view->BuyByCoin(); });
  view->freePack2Icon = OfferCard(ui, body, "AdOffer", 138.0f, Palette::BLUE, Sprites::AD, "Free",
                                  [view] { view->WatchAds(); });
  ui.IconButton(UiPaths::Name(UiPaths::BUY_BOOST_CLOSE), body, Sprites::CLOSE, Palette::RED,
                Anchor::TOP_RIGHT, 80.0f, {24.0f, 24.0f}, [view] { view->Close(); });
  return view;
}

CoinView* BuildCoinView(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::CanvasGroup* root = ui.ViewRoot("CoinView", *context.canvas, false);
  engine::Transform& t = root->Owner().GetTransform();
  auto* view = root->Owner().AddComponent<CoinView>();
  view->canvasGroup = root;
  engine::Image* pill = Sliced(ui.Picture("Counter", t, Sprites::PILL, {0.0f, 0.0f, 0.0f, 0.45f},
                                          Anchor::TOP, {310.0f, 72.0f}, {0.0f, -150.0f}));
  engine::Transform& pillT = pill->Owner().GetTransform();
  engine::Image* icon = ui.Picture("Icon", pillT, Sprites::COIN, Palette::WHITE, Anchor::LEFT,
                                   {76.0f, 76.0f}, {10.0f, 0.0f});
  view->targetTrs = icon->GetRectTransform();
  // Room for seven digits after the icon.
  view->coinTxt = ui.Label("Value", pillT, "0", 40.0f, Palette::WHITE, Anchor::LEFT,
                           {204.0f, 64.0f}, {94.0f, 0.0f}, true);
  view->coinTxt->alignment = engine::Text::Alignment::LEFT;
  const glm::vec2 starts[] = {{-60.0f, 20.0f}, {0.0f, 50.0f}, {60.0f, 20.0f}};
  engine::RectTransform* coins[3];
  for (int i = 0; i < 3; ++i) {
    engine::Image* coin = ui.Picture("Coin" + std::to_string(i + 1), t, Sprites::COIN,
                                     Palette::WHITE, Anchor::CENTER, {84.0f, 84.0f}, starts[i]);
    coin->Owner().SetActive(false);
    coins[i] = coin->GetRectTransform();
  }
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

GameLoadingView* BuildGameLoadingView(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::CanvasGroup* root = ui.ViewRoot("GameLoadingView", *context.canvas, false);
  engine::Transform& t = root->Owner().GetTransform();
  auto* view = root->Owner().AddComponent<GameLoadingView>();
  view->canvasGroup = root;
  // Each half is a little wider than half the screen so they overlap while closed, and
  // narrow enough to leave it entirely once slid open.
  constexpr float HALF_WIDTH = 520.0f;
  auto half = [&](const std::string& name, float x) {
    engine::GameObject* object = ui.Fill(name, t);
    engine::RectTransform& rect = engine::UiRectOf(*object);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({HALF_WIDTH, 0.0f});
    object->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = Sprites::CURTAIN;
    image->color = {0.93f, 0.52f, 0.2f, 1.0f};
    image->raycastTarget = false;
    return &rect;
  };
  view->bgLeft = half("BgLeft", -GameLoadingView::HALF_OFFSET);
  view->bgRight = half("BgRight", GameLoadingView::HALF_OFFSET);
  auto title = [&](const std::string& name, const std::string& text, float x,
                   engine::Text::Alignment alignment) {
    engine::GameObject* node = ui.Node(name, t, Anchor::CENTER, {10.0f, 160.0f});
    engine::Text* label = ui.Label("Text", node->GetTransform(), text, 104.0f, Palette::WHITE,
                                   Anchor::CENTER, {340.0f, 160.0f}, {x, 0.0f}, true);
    label->alignment = alignment;
    return node->GetComponent<engine::RectTransform>();
  };
  view->titleLeft = title("TitleLeft", "Shelf", -174.0f, engine::Text::Alignment::RIGHT);
  view->titleRight = title("TitleRight", "wise", 174.0f, engine::Text::Alignment::LEFT);
  return view;
}

}  // namespace game
