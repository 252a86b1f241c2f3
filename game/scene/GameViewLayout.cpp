#include "engine/ui/UiBuilder.h"
#include "game/data/Sprites.h"
#include "game/scene/Layouts.h"
#include "game/scene/Subsystems.h"
#include "game/scene/UiPaths.h"
#include "game/views/BoostItem.h"
#include "game/views/FlyingStarRoot.h"
#include "game/views/GameView.h"

namespace game {
namespace {

// The HUD's two bands: the board shows between them.
constexpr float TOP_BAND = 210.0f;
constexpr float BOTTOM_BAND = 220.0f;
// How far inside the bands the board's area keeps what flies over the board.
constexpr float BOARD_AREA_INSET = 16.0f;
constexpr float ROW_A = -60.0f;   // pause, timer, stars
constexpr float ROW_B = -160.0f;  // combo, level and progress, rank
// The star counter's icon, from the top-right corner of the screen; the flying stars land here.
constexpr glm::vec2 STAR_ICON{-160.0f, ROW_A};

constexpr float PROGRESS_SCALE = 1.8f;

constexpr glm::vec4 BAND{0.33f, 0.21f, 0.13f, 0.88f};
constexpr glm::vec4 WELL{0.0f, 0.0f, 0.0f, 0.32f};
constexpr glm::vec4 FROST{0.45f, 0.75f, 1.0f, 0.28f};
constexpr float BADGE_FONT = 28.0f;
constexpr float BADGE_PADDING = 8.0f;

// A rect across the whole width, `height` tall, at the top (top true) or bottom of the screen.
engine::GameObject* Band(UiKit& ui, engine::Transform& parent, const std::string& name, bool top,
                         float height) {
  engine::GameObject* band = ui.Fill(name, parent);
  engine::RectTransform& rect = engine::UiRectOf(*band);
  if (top) {
    engine::Stretch(rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -height}, {0.0f, 0.0f});
  } else {
    engine::Stretch(rect, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, -height});
  }
  return band;
}

engine::Image* Sliced(engine::Image* image) {
  image->type = engine::Image::Type::SLICED;
  image->preserveAspect = false;
  return image;
}

// Only buttons take taps in the HUD: everything else lets them through to the board.
void LetTapsThrough(engine::GameObject& object, bool underButton) {
  underButton = underButton || object.GetComponent<engine::Button>() != nullptr;
  for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
    graphic->raycastTarget = underButton;
  }
  for (engine::Transform* child : object.GetTransform().Children()) {
    LetTapsThrough(child->Owner(), underButton);
  }
}

void BuildTopBar(UiKit& ui, engine::Transform& root, GameView* view) {
  engine::GameObject* band = Band(ui, root, "TopBar", true, TOP_BAND);
  engine::Transform& t = band->GetTransform();
  auto* background = band->AddComponent<engine::Image>();
  background->sprite = Sprites::PANEL;
  background->color = BAND;
  background->bleedToScreenEdge = true;
  Sliced(background);

  ui.IconButton(UiPaths::Name(UiPaths::GAME_PAUSE), t, Sprites::PAUSE, Palette::ORANGE,
                Anchor::TOP_LEFT, 92.0f, {20.0f, ROW_A + 46.0f}, [view] { view->PauseGame(); });

  engine::Image* timer =
      Sliced(ui.Picture("Timer", t, Sprites::PILL, WELL, Anchor::TOP, {236.0f, 80.0f}, {0, -20}));
  engine::Transform& timerT = timer->Owner().GetTransform();
  ui.Picture("Clock", timerT, Sprites::CLOCK, Palette::WHITE, Anchor::LEFT, {62.0f, 62.0f},
             {12.0f, 0.0f});
  view->clock->timerTxt = ui.Label("Time", timerT, "03:20", 46.0f, Palette::WHITE, Anchor::CENTER,
                                   {150.0f, 72.0f}, {30.0f, 0.0f}, true);

  engine::Image* stars = Sliced(ui.Picture("Stars", t, Sprites::PILL, WELL, Anchor::TOP_RIGHT,
                                           {176.0f, 66.0f}, {-22.0f, ROW_A + 33.0f}));
  view->collectStarTxt =
      ui.Label("Value", stars->Owner().GetTransform(), "0", 40.0f, Palette::WHITE, Anchor::RIGHT,
               {100.0f, 60.0f}, {-16.0f, 0.0f}, true);
  engine::Image* starIcon =
      ui.Picture("StarIcon", t, Sprites::STAR, Palette::WHITE, Anchor::TOP_RIGHT, {74.0f, 74.0f});
  engine::PlaceAt(engine::UiRectOf(starIcon->Owner()), Anchor::TOP_RIGHT, Anchor::CENTER,
                  {74.0f, 74.0f}, STAR_ICON);

  view->currentLevelTxt = ui.Label("Level", t, "Level 1", 30.0f, Palette::GOLD, Anchor::TOP,
                                   {300.0f, 40.0f}, {0.0f, -110.0f}, true);
  // The bar is laid out at its logical 140 x 16 and drawn larger.
  engine::Image* track = Sliced(
      ui.Picture("Progress", t, Sprites::BAR_BG, WELL, Anchor::TOP,
                 {GameView::PROGRESS_BAR_WIDTH, GameView::PROGRESS_BAR_HEIGHT}, {0.0f, -156.0f}));
  track->Owner().GetTransform().SetLocalScale({PROGRESS_SCALE, PROGRESS_SCALE, 1.0f});
  engine::GameObject* fill = ui.Node("Fill", track->Owner().GetTransform(), Anchor::LEFT,
                                     {0.0f, GameView::PROGRESS_BAR_HEIGHT});
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->sprite = Sprites::BAR_FILL;
  fillImage->color = Palette::GREEN;
  Sliced(fillImage);
  view->stageProgressBar = fillImage;
  view->stageProgressTxt = ui.Label("ProgressText", t, "0/0", 24.0f, Palette::WHITE, Anchor::TOP,
                                    {252.0f, 30.0f}, {0.0f, -156.0f}, true);

  // Rank: the current rank on a medal, the progress to the next one, and the next rank.
  engine::GameObject* rank =
      ui.Node("Rank", t, Anchor::TOP_RIGHT, {200.0f, 64.0f}, {-22.0f, ROW_B + 32.0f});
  engine::Transform& rankT = rank->GetTransform();
  engine::Image* bar =
      ui.Bar("Bar", rankT, Palette::GOLD, Anchor::RIGHT, {104.0f, 20.0f}, {-48.0f, 0.0f});
  bar->SetFillAmount(0.0f);
  view->rankProcessImg = bar;
  engine::Image* medal =
      ui.Picture("Medal", rankT, Sprites::MEDAL_GOLD, Palette::WHITE, Anchor::LEFT, {64.0f, 64.0f});
  // On the medal's disc, below its ribbon.
  view->currentRankTxt =
      ui.Label("Current", medal->Owner().GetTransform(), "1", 24.0f, Palette::INK, Anchor::CENTER,
               {56.0f, 40.0f}, {0.0f, -8.0f}, true);
  engine::Image* next =
      ui.Picture("Next", rankT, Sprites::CIRCLE, WELL, Anchor::RIGHT, {44.0f, 44.0f});
  view->nextRankTxt = ui.Label("Value", next->Owner().GetTransform(), "2", 24.0f, Palette::WHITE,
                               Anchor::CENTER, {44.0f, 40.0f}, {0.0f, 0.0f}, true);

  // The combo panel shows only during a chain; it is drawn through its own group's alpha.
  engine::GameObject* combo =
      ui.Node("Combo", t, Anchor::TOP_LEFT, {190.0f, 78.0f}, {22.0f, ROW_B + 39.0f});
  auto* comboGroup = combo->AddComponent<engine::CanvasGroup>();
  comboGroup->alpha = 0.0f;
  comboGroup->interactable = false;
  comboGroup->blocksRaycasts = false;
  view->combo = view->Owner().AddComponent<ComboMeter>();
  view->combo->comboTransform = comboGroup;
  engine::Transform& comboT = combo->GetTransform();
  auto* comboBg = combo->AddComponent<engine::Image>();
  comboBg->sprite = Sprites::PANEL;
  comboBg->color = Palette::ORANGE;
  Sliced(comboBg);
  view->combo->comboTxt = ui.Label("Label", comboT, "Combo x1", 30.0f, Palette::WHITE, Anchor::TOP,
                                   {180.0f, 44.0f}, {0.0f, -4.0f}, true);
  view->combo->comboLoading =
      ui.Bar("Countdown", comboT, Palette::GOLD, Anchor::BOTTOM, {160.0f, 14.0f}, {0.0f, 12.0f});
}

BoostItem* BuildBooster(UiKit& ui, engine::Transform& band, const std::string& name,
                        const std::string& label, const std::string& icon, int unlockLevel, float x,
                        std::function<void()> onClick) {
  constexpr float SIZE = 148.0f;
  engine::GameObject* object = ui.Node(name, band, Anchor::BOTTOM, {SIZE, SIZE}, {x, 44.0f});
  engine::Transform& t = object->GetTransform();
  auto* background = object->AddComponent<engine::Image>();
  background->sprite = Sprites::BUTTON;
  background->color = Palette::CREAM;
  Sliced(background);
  object->AddComponent<engine::Button>()->AddListener(std::move(onClick));
  ui.Picture("Icon", t, icon, Palette::WHITE, Anchor::CENTER, {96.0f, 96.0f}, {0.0f, 6.0f});

  auto* item = object->AddComponent<BoostItem>();
  // A round badge for a digit or two that grows to the left for longer counts.
  engine::Image* badge = Sliced(ui.Picture("Count", t, Sprites::PILL, Palette::RED,
                                           Anchor::TOP_RIGHT, {54.0f, 54.0f}, {12.0f, 12.0f}));
  item->countObj = &badge->Owner();
  item->countText = ui.Label("Value", badge->Owner().GetTransform(), "0", BADGE_FONT,
                             Palette::WHITE, Anchor::CENTER, {54.0f, 44.0f}, {0.0f, 0.0f}, true);
  engine::Stretch(engine::UiRectOf(item->countText->Owner()), glm::vec2(0.0f), glm::vec2(1.0f),
                  {BADGE_PADDING, 5.0f}, {BADGE_PADDING, 5.0f});
  item->countMinWidth = 54.0f;
  item->countDigitWidth = BADGE_FONT * BOLD_DIGIT_EM;
  item->countPadding = 2.0f * BADGE_PADDING;

  engine::GameObject* lock = ui.Fill("Lock", t);
  auto* shade = lock->AddComponent<engine::Image>();
  shade->sprite = Sprites::BUTTON;
  shade->color = {0.12f, 0.1f, 0.1f, 0.62f};
  Sliced(shade);
  ui.Picture("Padlock", lock->GetTransform(), Sprites::LOCK, Palette::WHITE, Anchor::CENTER,
             {64.0f, 64.0f}, {0.0f, 14.0f});
  ui.Label("Level", lock->GetTransform(), "Level " + std::to_string(unlockLevel), 24.0f,
           Palette::WHITE, Anchor::BOTTOM, {140.0f, 34.0f}, {0.0f, 12.0f}, true);
  item->lockObj = lock;

  engine::Image* add = ui.Picture("Add", t, Sprites::CIRCLE, Palette::GREEN, Anchor::TOP_RIGHT,
                                  {54.0f, 54.0f}, {12.0f, 12.0f});
  ui.Picture("Plus", add->Owner().GetTransform(), Sprites::PLUS, Palette::WHITE, Anchor::CENTER,
             {34.0f, 34.0f});
  item->addObj = &add->Owner();

  ui.Label("Name", band, label, 26.0f, Palette::WHITE, Anchor::BOTTOM, {SIZE, 34.0f}, {x, 8.0f},
           true);
  item->SetLocked();
  return item;
}

void BuildBottomBar(UiKit& ui, engine::Transform& root, GameView* view) {
  engine::GameObject* band = Band(ui, root, "BottomBar", false, BOTTOM_BAND);
  auto* background = band->AddComponent<engine::Image>();
  background->sprite = Sprites::PANEL;
  background->color = BAND;
  background->bleedToScreenEdge = true;
  Sliced(background);
  engine::Transform& t = band->GetTransform();
  view->hintItem = BuildBooster(ui, t, UiPaths::Name(UiPaths::GAME_HINT), "Hint", Sprites::HINT,
                                GameView::HINT_LEVEL, -210.0f, [view] { view->UseHint(); });
  view->shuffleItem =
      BuildBooster(ui, t, UiPaths::Name(UiPaths::GAME_SHUFFLE), "Shuffle", Sprites::SHUFFLE,
                   GameView::SHUFFLE_LEVEL, 0.0f, [view] { view->UseShuffle(); });
  view->freezeItem =
      BuildBooster(ui, t, UiPaths::Name(UiPaths::GAME_FREEZE), "Freeze", Sprites::FREEZE,
                   GameView::FREEZE_LEVEL, 210.0f, [view] { view->UseFreeze(); });
}

void BuildBoardArea(UiKit& ui, engine::Transform& root, GameView* view) {
  engine::GameObject* area = ui.Fill("BoardArea", root);
  engine::Stretch(engine::UiRectOf(*area), {0.0f, 0.0f}, {1.0f, 1.0f},
                  {0.0f, BOTTOM_BAND + BOARD_AREA_INSET}, {0.0f, TOP_BAND + BOARD_AREA_INSET});
  view->boardArea = &engine::UiRectOf(*area);

  // A chain's callout, big over the board, its words on a shadow so any goods behind read it.
  engine::GameObject* callout =
      ui.Node("ComboCallout", area->GetTransform(), Anchor::CENTER, {720.0f, 150.0f});
  auto* group = callout->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.0f;
  group->interactable = false;
  group->blocksRaycasts = false;
  view->combo->callout = group;
  engine::Transform& calloutT = callout->GetTransform();
  view->combo->calloutTexts = {ui.Label("Shadow", calloutT, "", 104.0f, Palette::INK,
                                        Anchor::CENTER, {720.0f, 150.0f}, {5.0f, -6.0f}, true),
                               ui.Label("Label", calloutT, "", 104.0f, Palette::GOLD,
                                        Anchor::CENTER, {720.0f, 150.0f}, {0.0f, 0.0f}, true)};
}

void BuildFrozenPanel(UiKit& ui, engine::Transform& root, GameView* view) {
  // Frost over the board and over the stopped clock; the bars and their buttons stay clear.
  engine::GameObject* panel = ui.Fill("Frozen", root);
  engine::Stretch(engine::UiRectOf(*panel), {0.0f, 0.0f}, {1.0f, 1.0f},
                  {0.0f, BOTTOM_BAND + BOARD_AREA_INSET}, {0.0f, TOP_BAND + BOARD_AREA_INSET});
  auto* frost = panel->AddComponent<engine::Image>();
  frost->sprite = Sprites::PANEL;
  frost->color = FROST;
  frost->raycastTarget = false;
  Sliced(frost);
  ui.Label("Label", panel->GetTransform(), "Frozen!", 30.0f, {0.85f, 0.95f, 1.0f, 1.0f},
           Anchor::TOP, {220.0f, 40.0f}, {0.0f, -10.0f}, true);
  panel->SetActive(false);
  view->clock->frozenPanel = panel;

  engine::Transform* timer =
      view->clock->timerTxt ? view->clock->timerTxt->GetTransform().Parent() : nullptr;
  if (!timer) return;
  engine::Image* cover = Sliced(ui.Picture("Frost", *timer, Sprites::PILL, FROST, Anchor::CENTER,
                                           engine::UiRectOf(timer->Owner()).SizeDelta()));
  cover->raycastTarget = false;
  // A snowflake over the clock's face.
  ui.Picture("Snowflake", cover->GetTransform(), Sprites::FREEZE, Palette::WHITE, Anchor::LEFT,
             {66.0f, 66.0f}, {10.0f, 0.0f});
  cover->Owner().SetActive(false);
  view->clock->frozenTimer = &cover->Owner();
}

void BuildTutorial(UiKit& ui, engine::Transform& root, GameView* view) {
  engine::GameObject* tutorial = ui.Fill("Tutorial", root);
  engine::Transform& t = tutorial->GetTransform();
  // The hand's node sits on the point it touches; the picture hangs below and right of it.
  engine::GameObject* hand = ui.Node("Hand", t, Anchor::CENTER, {20.0f, 20.0f}, {90.0f, 120.0f});
  ui.Picture("Picture", hand->GetTransform(), Sprites::HAND, Palette::WHITE, Anchor::CENTER,
             {120.0f, 120.0f}, {36.0f, -52.0f});
  view->tutHand = hand->GetComponent<engine::RectTransform>();
  engine::Image* tip =
      Sliced(ui.Picture("Tip", t, Sprites::PILL, {0.0f, 0.0f, 0.0f, 0.6f}, Anchor::BOTTOM,
                        {560.0f, 70.0f}, {0.0f, BOTTOM_BAND + 24.0f}));
  ui.Label("Text", tip->Owner().GetTransform(), "Drag to match three!", 28.0f, Palette::WHITE,
           Anchor::CENTER, {540.0f, 60.0f}, {0.0f, 0.0f}, true);
  tutorial->SetActive(false);
  view->tutObj = tutorial;
}

}  // namespace

GameView* BuildGameView(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::CanvasGroup* root = ui.ViewRoot("GameView", *context.canvas, false);
  engine::Transform& t = root->Owner().GetTransform();
  auto* view = root->Owner().AddComponent<GameView>();
  // Next to the view, so the countdown updates where the view's own update did.
  view->clock = root->Owner().AddComponent<LevelClock>();
  view->canvasGroup = root;
  BuildTopBar(ui, t, view);
  BuildBottomBar(ui, t, view);
  BuildBoardArea(ui, t, view);
  BuildFrozenPanel(ui, t, view);
  BuildTutorial(ui, t, view);
  LetTapsThrough(root->Owner(), false);
  return view;
}

FlyingStarRoot* BuildFlyingStarRoot(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::GameObject* object = ui.Fill("FlyingStars", *context.canvas);
  auto* root = object->AddComponent<FlyingStarRoot>();
  engine::Image* star = ui.Picture("StarTemplate", object->GetTransform(), Sprites::STAR,
                                   Palette::WHITE, Anchor::CENTER, {72.0f, 72.0f});
  star->raycastTarget = false;
  star->Owner().SetActive(false);
  root->starTemplate = &star->Owner();
  engine::GameObject* target =
      ui.Node("StarTarget", object->GetTransform(), Anchor::TOP_RIGHT, {10.0f, 10.0f});
  engine::PlaceAt(engine::UiRectOf(*target), Anchor::TOP_RIGHT, Anchor::CENTER, {10.0f, 10.0f},
                  STAR_ICON);
  root->targetRoot = target->GetComponent<engine::RectTransform>();
  return root;
}

}  // namespace game
