/*
 * Lays out the in-game HUD and the layer for flying stars, and hands each widget that changes
 * during play to the component that drives it. BuildGameView makes the root, the GameView and its
 * LevelClock, then calls one builder per section. The sections depend on each other: the top bar
 * creates the ComboMeter and the timer label, which the board area and the frozen panel use later.
 * Once the tree is complete, a final walk decides which graphics take taps. The band heights and
 * the star position are shared constants, so the board area, the frost and the stars' target stay
 * lined up with the bars.
 */
#include "engine/ui/UiBuilder.h"
#include "game/data/Sprites.h"
#include "game/scene/Layouts.h"
#include "game/scene/Subsystems.h"
#include "game/scene/UiPaths.h"
#include "game/views/BoostItem.h"
#include "game/views/FlyingStarRoot.h"
#include "game/views/GameView.h"
#include "game/views/HandedRow.h"

namespace game {
namespace {

// The HUD's two bands: the board shows between them.
constexpr float TOP_BAND = 210.0f;
// With the inset below, the board area starts 220 + 16 = 236 units above the bottom of the screen
// and ends 210 + 16 = 226 below the top. The frost uses the same sums, so changing a band moves
// both.
constexpr float BOTTOM_BAND = 220.0f;
// How far inside the bands the board's area keeps what flies over the board.
constexpr float BOARD_AREA_INSET = 16.0f;
// The centre line of the row, measured down from the top. Widgets hung by their top edge add half
// their height: the pause button is 92 tall, so -60 + 46 = -14. The timer does not use this
// constant; its 80 tall pill at -20 has the same centre, so moving the row means changing that
// number too.
constexpr float ROW_A = -60.0f;   // pause, timer, stars
// Used by the combo panel (78 tall, top at -160 + 39 = -121) and the rank (64 tall, top at -128).
// The level label and the progress bar carry their own offsets and do not follow a change here.
constexpr float ROW_B = -160.0f;  // combo, level and progress, rank
// The star counter's icon, from the top-right corner of the screen; the flying stars land here.
constexpr glm::vec2 STAR_ICON{-160.0f, ROW_A};

// Draws the 140 x 16 bar at 252 x 28.8. The progress text's width of 252 is written out to match,
// so the two change together.
constexpr float PROGRESS_SCALE = 1.8f;

constexpr glm::vec4 BAND{0.33f, 0.21f, 0.13f, 0.88f};
constexpr glm::vec4 WELL{0.0f, 0.0f, 0.0f, 0.32f};
// Shared by the board's frost and the cover on the timer, so both tint alike; the low alpha keeps
// what lies beneath visible.
constexpr glm::vec4 FROST{0.45f, 0.75f, 1.0f, 0.28f};
// Sets both the badge's label size and the digit width given to BoostItem; using one constant
// keeps the measured width in step with the drawn text.
constexpr float BADGE_FONT = 28.0f;
// Applies to each side of the count, so BoostItem receives twice this value, 16, as the total.
constexpr float BADGE_PADDING = 8.0f;

// A rect across the whole width, `height` tall, at the top (top true) or bottom of the screen.
enum class Edge { TOP, BOTTOM };

// Both anchors lie on one screen edge and the last two arguments are insets, so a negative inset
// pushes the opposite side out. For the top band, a bottom inset of -210 puts the lower side 210
// below the top of the screen; for the bottom band the top inset does the same upwards.
engine::GameObject* Band(UiKit& ui, engine::Transform& parent, const std::string& name, Edge edge,
                         float height) {
  engine::GameObject* band = ui.Fill(name, parent);
  engine::RectTransform& rect = engine::UiRectOf(*band);
  if (edge == Edge::TOP) {
    engine::Stretch(rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -height}, {0.0f, 0.0f});
  } else {
    engine::Stretch(rect, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, -height});
  }
  return band;
}

// Makes the image stretch by its slices to fill its whole rect. Aspect keeping has to be off, or a
// wide pill would be fitted to the sprite's proportions. Returns the same image so that it can
// wrap a Picture call.
engine::Image* Sliced(engine::Image* image) {
  image->type = engine::Image::Type::SLICED;
  image->preserveAspect = false;
  return image;
}

// Only buttons take taps in the HUD: everything else lets them through to the board.
void LetTapsThrough(engine::GameObject& object, bool underButton = false) {
  // The flag is passed down, so once an ancestor has a Button its whole subtree counts as part of
  // that button. A booster's icon keeps taking taps for the booster, while the timer pill, with no
  // button above it, does not.
  underButton = underButton || object.GetComponent<engine::Button>() != nullptr;
  for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
    // This overwrites the flag in both directions: a graphic under a button becomes a tap target
    // even if its builder had turned that off.
    graphic->raycastTarget = underButton;
  }
  for (engine::Transform* child : object.GetTransform().Children()) {
    LetTapsThrough(child->Owner(), underButton);
  }
}

// Needs view->clock to be set already, since it stores the timer label there. It also creates
// view->combo, which BuildBoardArea relies on.
void BuildTopBar(UiKit& ui, engine::Transform& root, GameView* view) {
  engine::GameObject* band = Band(ui, root, "TopBar", Edge::TOP, TOP_BAND);
  engine::Transform& t = band->GetTransform();
  auto* background = band->AddComponent<engine::Image>();
  background->sprite = Sprites::PANEL;
  background->color = BAND;
  background->bleedToScreenEdge = true;
  Sliced(background);

  // The object's name comes from UiPaths, so the path constant and the button cannot drift apart.
  // The handler keeps a plain pointer to the view, which sits on the root above this button.
  ui.IconButton({.name = UiPaths::Name(UiPaths::GAME_PAUSE),
                 .parent = t,
                 .icon = Sprites::PAUSE,
                 .color = Palette::ORANGE,
                 .anchor = Anchor::TOP_LEFT,
                 .size = 92.0f,
                 .position = {20.0f, ROW_A + 46.0f},
                 .onClick = [view] { view->PauseGame(); }});

  // BuildFrozenPanel finds this pill as the parent of the time label and copies its size for the
  // frost cover, so the label must stay its direct child.
  engine::Image* timer = Sliced(ui.Picture({.name = "Timer",
                                            .parent = t,
                                            .sprite = Sprites::PILL,
                                            .color = WELL,
                                            .anchor = Anchor::TOP,
                                            .size = {236.0f, 80.0f},
                                            .position = {0, -20}}));
  engine::Transform& timerT = timer->Owner().GetTransform();
  // The clock's centre is 12 + 31 = 43 from the pill's left end. The snowflake in BuildFrozenPanel
  // is 66 wide at 10, which gives 10 + 33 = 43, so it covers the clock; move the two together.
  ui.Picture({.name = "Clock",
              .parent = timerT,
              .sprite = Sprites::CLOCK,
              .color = Palette::WHITE,
              .anchor = Anchor::LEFT,
              .size = {62.0f, 62.0f},
              .position = {12.0f, 0.0f}});
  // Shifted 30 right of centre to leave room for the clock: in the 236 wide pill the label runs
  // from 73 to 223, and the clock ends at 74.
  view->clock->timerTxt = ui.Label({.name = "Time",
                                    .parent = timerT,
                                    .text = "03:20",
                                    .fontSize = 46.0f,
                                    .color = Palette::WHITE,
                                    .anchor = Anchor::CENTER,
                                    .size = {150.0f, 72.0f},
                                    .position = {30.0f, 0.0f},
                                    .bold = true});

  engine::Image* stars = Sliced(ui.Picture({.name = "Stars",
                                            .parent = t,
                                            .sprite = Sprites::PILL,
                                            .color = WELL,
                                            .anchor = Anchor::TOP_RIGHT,
                                            .size = {176.0f, 66.0f},
                                            .position = {-22.0f, ROW_A + 33.0f}}));
  view->collectStarTxt = ui.Label({.name = "Value",
                                   .parent = stars->Owner().GetTransform(),
                                   .text = "0",
                                   .fontSize = 40.0f,
                                   .color = Palette::WHITE,
                                   .anchor = Anchor::RIGHT,
                                   .size = {100.0f, 60.0f},
                                   .position = {-16.0f, 0.0f},
                                   .bold = true});
  engine::Image* starIcon = ui.Picture({.name = "StarIcon",
                                        .parent = t,
                                        .sprite = Sprites::STAR,
                                        .color = Palette::WHITE,
                                        .anchor = Anchor::TOP_RIGHT,
                                        .size = {74.0f, 74.0f}});
  // Places the icon again by its centre, so that STAR_ICON is its midpoint and BuildFlyingStarRoot
  // can aim at the same point. It spans -197 to -123 from the right edge, which fills the left end
  // of the pill that starts at -22 - 176 = -198.
  engine::PlaceAt(engine::UiRectOf(starIcon->Owner()), Anchor::TOP_RIGHT, Anchor::CENTER,
                  {74.0f, 74.0f}, STAR_ICON);

  view->currentLevelTxt = ui.Label({.name = "Level",
                                    .parent = t,
                                    .text = "Level 1",
                                    .fontSize = 30.0f,
                                    .color = Palette::GOLD,
                                    .anchor = Anchor::TOP,
                                    .size = {300.0f, 40.0f},
                                    .position = {0.0f, -110.0f},
                                    .bold = true});
  // The bar is laid out at its logical 140 x 16 and drawn larger.
  engine::Image* track =
      Sliced(ui.Picture({.name = "Progress",
                         .parent = t,
                         .sprite = Sprites::BAR_BG,
                         .color = WELL,
                         .anchor = Anchor::TOP,
                         .size = {GameView::PROGRESS_BAR_WIDTH, GameView::PROGRESS_BAR_HEIGHT},
                         .position = {0.0f, -156.0f}}));
  // Scaling the track also scales the fill inside it, so the fill's width stays in the bar's
  // logical units. A fill 70 wide is half of 140 and is drawn 126 wide.
  track->Owner().GetTransform().SetLocalScale({PROGRESS_SCALE, PROGRESS_SCALE, 1.0f});
  // Starts with no width and is anchored at the left, so widening it makes the bar grow to the
  // right. It is sliced below so that its ends keep their shape as the width changes.
  engine::GameObject* fill = ui.Node({.name = "Fill",
                                      .parent = track->Owner().GetTransform(),
                                      .anchor = Anchor::LEFT,
                                      .size = {0.0f, GameView::PROGRESS_BAR_HEIGHT}});
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->sprite = Sprites::BAR_FILL;
  fillImage->color = Palette::GREEN;
  Sliced(fillImage);
  view->stageProgressBar = fillImage;
  // A child of the band and not of the track, so that the scale does not enlarge the text. It
  // shares the track's top offset and is created after it, so the text lies over the bar.
  view->stageProgressTxt = ui.Label({.name = "ProgressText",
                                     .parent = t,
                                     .text = "0/0",
                                     .fontSize = 24.0f,
                                     .color = Palette::WHITE,
                                     .anchor = Anchor::TOP,
                                     .size = {252.0f, 30.0f},
                                     .position = {0.0f, -156.0f},
                                     .bold = true});

  // Rank: the current rank on a medal, the progress to the next one, and the next rank.
  engine::GameObject* rank = ui.Node({.name = "Rank",
                                      .parent = t,
                                      .anchor = Anchor::TOP_RIGHT,
                                      .size = {200.0f, 64.0f},
                                      .position = {-22.0f, ROW_B + 32.0f}});
  engine::Transform& rankT = rank->GetTransform();
  // In the 200 wide node the bar runs from 48 to 152. Its first 16 units lie under the 64 wide
  // medal, which is created later and so drawn on top, and 4 units separate it from the next
  // rank's 44 wide circle.
  engine::Image* bar = ui.Bar({.name = "Bar",
                               .parent = rankT,
                               .fillColor = Palette::GOLD,
                               .anchor = Anchor::RIGHT,
                               .size = {104.0f, 20.0f},
                               .position = {-48.0f, 0.0f}});
  // This bar is driven by its fill amount, unlike the level's progress bar, whose fill starts as a
  // rect of zero width.
  bar->SetFillAmount(0.0f);
  view->rankProcessImg = bar;
  engine::Image* medal = ui.Picture({.name = "Medal",
                                     .parent = rankT,
                                     .sprite = Sprites::MEDAL_GOLD,
                                     .color = Palette::WHITE,
                                     .anchor = Anchor::LEFT,
                                     .size = {64.0f, 64.0f}});
  // On the medal's disc, below its ribbon.
  view->currentRankTxt = ui.Label({.name = "Current",
                                   .parent = medal->Owner().GetTransform(),
                                   .text = "1",
                                   .fontSize = 24.0f,
                                   .color = Palette::INK,
                                   .anchor = Anchor::CENTER,
                                   .size = {56.0f, 40.0f},
                                   .position = {0.0f, -8.0f},
                                   .bold = true});
  engine::Image* next = ui.Picture({.name = "Next",
                                    .parent = rankT,
                                    .sprite = Sprites::CIRCLE,
                                    .color = WELL,
                                    .anchor = Anchor::RIGHT,
                                    .size = {44.0f, 44.0f}});
  view->nextRankTxt = ui.Label({.name = "Value",
                                .parent = next->Owner().GetTransform(),
                                .text = "2",
                                .fontSize = 24.0f,
                                .color = Palette::WHITE,
                                .anchor = Anchor::CENTER,
                                .size = {44.0f, 40.0f},
                                .bold = true});

  // The combo panel shows only during a chain; it is drawn through its own group's alpha.
  engine::GameObject* combo = ui.Node({.name = "Combo",
                                       .parent = t,
                                       .anchor = Anchor::TOP_LEFT,
                                       .size = {190.0f, 78.0f},
                                       .position = {22.0f, ROW_B + 39.0f}});
  // The panel stays an active object and is hidden by alpha alone, so the other two flags are
  // needed to keep the invisible group from taking input.
  auto* comboGroup = combo->AddComponent<engine::CanvasGroup>();
  comboGroup->alpha = 0.0f;
  comboGroup->interactable = false;
  comboGroup->blocksRaycasts = false;
  // Added to the view's own object, not to the panel, because it also drives the callout over the
  // board. BuildBoardArea fills in that half later and would dereference null if it ran first.
  view->combo = view->Owner().AddComponent<ComboMeter>();
  view->combo->comboTransform = comboGroup;
  engine::Transform& comboT = combo->GetTransform();
  auto* comboBg = combo->AddComponent<engine::Image>();
  comboBg->sprite = Sprites::PANEL;
  comboBg->color = Palette::ORANGE;
  Sliced(comboBg);
  view->combo->comboTxt = ui.Label({.name = "Label",
                                    .parent = comboT,
                                    .text = "Combo x1",
                                    .fontSize = 30.0f,
                                    .color = Palette::WHITE,
                                    .anchor = Anchor::TOP,
                                    .size = {180.0f, 44.0f},
                                    .position = {0.0f, -4.0f},
                                    .bold = true});
  view->combo->comboLoading = ui.Bar({.name = "Countdown",
                                      .parent = comboT,
                                      .fillColor = Palette::GOLD,
                                      .anchor = Anchor::BOTTOM,
                                      .size = {160.0f, 14.0f},
                                      .position = {0.0f, 12.0f}});
}

// Builds one booster: a button tile with its icon, count badge, lock overlay and add badge, plus a
// caption below. The BoostItem receives the parts that change and is returned in its locked state.
// The same x centres both the tile and the caption.
BoostItem* BuildBooster(UiKit& ui, engine::Transform& band, HandedRow& row, const std::string& name,
                        const std::string& label, const std::string& icon, int unlockLevel, float x,
                        std::function<void()> onClick) {
  // The boosters stand 210 apart, which leaves 210 - 148 = 62 between tiles. Upright, the tile
  // runs from 44 to 192 inside the 220 tall band, above the caption's 8 to 42.
  constexpr float SIZE = 148.0f;
  engine::GameObject* object = ui.Node({.name = name,
                                        .parent = band,
                                        .anchor = Anchor::BOTTOM,
                                        .size = {SIZE, SIZE},
                                        .position = {x, 44.0f}});
  engine::Transform& t = object->GetTransform();
  auto* background = object->AddComponent<engine::Image>();
  background->sprite = Sprites::BUTTON;
  background->color = Palette::CREAM;
  Sliced(background);
  // The button sits on the tile's root, so LetTapsThrough keeps the icon, badges and lock overlay
  // below it as tap targets for this handler.
  object->AddComponent<engine::Button>()->AddListener(std::move(onClick));
  ui.Picture({.name = "Icon",
              .parent = t,
              .sprite = icon,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {96.0f, 96.0f},
              .position = {0.0f, 6.0f}});

  auto* item = object->AddComponent<BoostItem>();
  // A round badge for a digit or two that grows to the left for longer counts.
  engine::Image* badge = Sliced(ui.Picture({.name = "Count",
                                            .parent = t,
                                            .sprite = Sprites::PILL,
                                            .color = Palette::RED,
                                            .anchor = Anchor::TOP_RIGHT,
                                            .size = {54.0f, 54.0f},
                                            .position = {12.0f, 12.0f}}));
  item->countObj = &badge->Owner();
  item->countText = ui.Label({.name = "Value",
                              .parent = badge->Owner().GetTransform(),
                              .text = "0",
                              .fontSize = BADGE_FONT,
                              .color = Palette::WHITE,
                              .anchor = Anchor::CENTER,
                              .size = {54.0f, 44.0f},
                              .bold = true});
  // Replaces the fixed label size with insets from the badge, 8 at the sides and 5 above and
  // below, so the text box follows when the badge is widened. At the starting 54 x 54 it is 38 x
  // 44.
  engine::Stretch(engine::UiRectOf(item->countText->Owner()), glm::vec2(0.0f), glm::vec2(1.0f),
                  {BADGE_PADDING, 5.0f}, {BADGE_PADDING, 5.0f});
  // These three values let BoostItem size the badge to its count. The minimum repeats the badge's
  // 54 from above, which keeps short counts round, so the two numbers must change together.
  item->countMinWidth = 54.0f;
  item->countDigitWidth = BADGE_FONT * BOLD_DIGIT_EM;
  item->countPadding = 2.0f * BADGE_PADDING;

  // Fills the tile and is created after the icon and the count, so the shade dims both of them.
  engine::GameObject* lock = ui.Fill("Lock", t);
  auto* shade = lock->AddComponent<engine::Image>();
  shade->sprite = Sprites::BUTTON;
  shade->color = {0.12f, 0.1f, 0.1f, 0.62f};
  Sliced(shade);
  ui.Picture({.name = "Padlock",
              .parent = lock->GetTransform(),
              .sprite = Sprites::LOCK,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {64.0f, 64.0f},
              .position = {0.0f, 14.0f}});
  // Shows the level passed by the caller, which BuildBottomBar takes from GameView's constants, so
  // the number on the lock is not typed a second time here.
  ui.Label({.name = "Level",
            .parent = lock->GetTransform(),
            .text = "Level " + std::to_string(unlockLevel),
            .fontSize = 24.0f,
            .color = Palette::WHITE,
            .anchor = Anchor::BOTTOM,
            .size = {140.0f, 34.0f},
            .position = {0.0f, 12.0f},
            .bold = true});
  item->lockObj = lock;

  // Has the same size and corner as the count badge, so the two occupy one spot; with both active,
  // this one would cover the count because it is created later.
  engine::Image* add = ui.Picture({.name = "Add",
                                   .parent = t,
                                   .sprite = Sprites::CIRCLE,
                                   .color = Palette::GREEN,
                                   .anchor = Anchor::TOP_RIGHT,
                                   .size = {54.0f, 54.0f},
                                   .position = {12.0f, 12.0f}});
  ui.Picture({.name = "Plus",
              .parent = add->Owner().GetTransform(),
              .sprite = Sprites::PLUS,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {34.0f, 34.0f}});
  item->addObj = &add->Owner();

  // Belongs to the band and not to the tile, so it has no button above it and taps on the caption
  // pass through to what is behind.
  engine::Text* caption = ui.Label({.name = "Name",
                                    .parent = band,
                                    .text = label,
                                    .fontSize = 26.0f,
                                    .color = Palette::WHITE,
                                    .anchor = Anchor::BOTTOM,
                                    .size = {SIZE, 34.0f},
                                    .position = {x, 8.0f},
                                    .bold = true});
  // The tile and its caption are added separately because neither is the other's child. With only
  // the tile in the row, the caption would be left out of whatever the row does to its members.
  row.Add(engine::UiRectOf(*object));
  row.Add(engine::UiRectOf(caption->Owner()));
  // Comes after the count, lock and add objects have been handed over, so the item has its parts
  // when its state is set.
  item->SetLocked();
  return item;
}

// Builds the lower band with three boosters at -210, 0 and 210 from the centre. They share one
// HandedRow, which ends up with six entries, a tile and a caption for each.
void BuildBottomBar(UiKit& ui, engine::Transform& root, GameView* view) {
  engine::GameObject* band = Band(ui, root, "BottomBar", Edge::BOTTOM, BOTTOM_BAND);
  auto* background = band->AddComponent<engine::Image>();
  background->sprite = Sprites::PANEL;
  background->color = BAND;
  background->bleedToScreenEdge = true;
  Sliced(background);
  engine::Transform& t = band->GetTransform();
  // Placed on the band before the boosters are built, since each of them adds its rects to this
  // row.
  auto& row = *band->AddComponent<HandedRow>();
  view->hintItem =
      BuildBooster(ui, t, row, UiPaths::Name(UiPaths::GAME_HINT), "Hint", Sprites::HINT,
                   GameView::HINT_LEVEL, -210.0f, [view] { view->UseHint(); });
  view->shuffleItem =
      BuildBooster(ui, t, row, UiPaths::Name(UiPaths::GAME_SHUFFLE), "Shuffle", Sprites::SHUFFLE,
                   GameView::SHUFFLE_LEVEL, 0.0f, [view] { view->UseShuffle(); });
  view->freezeItem =
      BuildBooster(ui, t, row, UiPaths::Name(UiPaths::GAME_FREEZE), "Freeze", Sprites::FREEZE,
                   GameView::FREEZE_LEVEL, 210.0f, [view] { view->UseFreeze(); });
}

// The area has no graphic of its own; it exists for its rect, which the board camera receives as
// the free area. On a canvas 1600 tall it would be 1600 - 236 - 226 = 1138 tall.
void BuildBoardArea(UiKit& ui, engine::Transform& root, GameView* view) {
  engine::GameObject* area = ui.Fill("BoardArea", root);
  engine::Stretch(engine::UiRectOf(*area), {0.0f, 0.0f}, {1.0f, 1.0f},
                  {0.0f, BOTTOM_BAND + BOARD_AREA_INSET}, {0.0f, TOP_BAND + BOARD_AREA_INSET});
  view->boardArea = &engine::UiRectOf(*area);

  // A chain's callout, big over the board, its words on a shadow so any goods behind read it.
  engine::GameObject* callout = ui.Node({.name = "ComboCallout",
                                         .parent = area->GetTransform(),
                                         .anchor = Anchor::CENTER,
                                         .size = {720.0f, 150.0f}});
  // Hidden by alpha in the same way as the combo panel, so the large callout rect never blocks the
  // board while it is invisible.
  auto* group = callout->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.0f;
  group->interactable = false;
  group->blocksRaycasts = false;
  view->combo->callout = group;
  engine::Transform& calloutT = callout->GetTransform();
  // Elements of a braced list are evaluated from left to right, so the shadow is created first and
  // lies behind the gold label. Both texts go to the ComboMeter and start without words; they have
  // to be given the same ones for the shadow to match.
  view->combo->calloutTexts = {ui.Label({.name = "Shadow",
                                         .parent = calloutT,
                                         .fontSize = 104.0f,
                                         .color = Palette::INK,
                                         .anchor = Anchor::CENTER,
                                         .size = {720.0f, 150.0f},
                                         .position = {5.0f, -6.0f},
                                         .bold = true}),
                               ui.Label({.name = "Label",
                                         .parent = calloutT,
                                         .fontSize = 104.0f,
                                         .color = Palette::GOLD,
                                         .anchor = Anchor::CENTER,
                                         .size = {720.0f, 150.0f},
                                         .bold = true})};
}

// Makes two covers, one over the board and one over the timer, and leaves both inactive for the
// clock to hold. It has to run after BuildTopBar, because the second cover is placed through the
// timer label.
void BuildFrozenPanel(UiKit& ui, engine::Transform& root, GameView* view) {
  // Frost over the board and over the stopped clock; the bars and their buttons stay clear.
  engine::GameObject* panel = ui.Fill("Frozen", root);
  // The same insets as the board area, so the frost covers exactly that rect and stops 16 short of
  // each band.
  engine::Stretch(engine::UiRectOf(*panel), {0.0f, 0.0f}, {1.0f, 1.0f},
                  {0.0f, BOTTOM_BAND + BOARD_AREA_INSET}, {0.0f, TOP_BAND + BOARD_AREA_INSET});
  auto* frost = panel->AddComponent<engine::Image>();
  frost->sprite = Sprites::PANEL;
  frost->color = FROST;
  // The frost lies over the whole board, so taking taps would stop play while the clock is frozen.
  frost->raycastTarget = false;
  Sliced(frost);
  ui.Label({.name = "Label",
            .parent = panel->GetTransform(),
            .text = "Frozen!",
            .fontSize = 30.0f,
            .color = {0.85f, 0.95f, 1.0f, 1.0f},
            .anchor = Anchor::TOP,
            .size = {220.0f, 40.0f},
            .position = {0.0f, -10.0f},
            .bold = true});
  panel->SetActive(false);
  view->clock->frozenPanel = panel;

  // The label's parent is the timer pill. Without a label the function returns below with the
  // board's frost already handed over and only the timer's cover left out.
  engine::Transform* timer =
      view->clock->timerTxt ? view->clock->timerTxt->GetTransform().Parent() : nullptr;
  if (!timer) return;
  // The pill is anchored to a point, so its SizeDelta is its full 236 x 80 and the cover matches
  // it; for a stretched rect the value would be only a difference from the parent. Being the
  // pill's last child, the cover lies over both the clock and the digits.
  engine::Image* cover = Sliced(ui.Picture({.name = "Frost",
                                            .parent = *timer,
                                            .sprite = Sprites::PILL,
                                            .color = FROST,
                                            .anchor = Anchor::CENTER,
                                            .size = engine::UiRectOf(timer->Owner()).SizeDelta()}));
  cover->raycastTarget = false;
  // A snowflake over the clock's face.
  ui.Picture({.name = "Snowflake",
              .parent = cover->GetTransform(),
              .sprite = Sprites::FREEZE,
              .color = Palette::WHITE,
              .anchor = Anchor::LEFT,
              .size = {66.0f, 66.0f},
              .position = {10.0f, 0.0f}});
  cover->Owner().SetActive(false);
  view->clock->frozenTimer = &cover->Owner();
}

// Builds the pointing hand and the tip as children of one inactive object, so switching that
// object on or off shows or hides both.
void BuildTutorial(UiKit& ui, engine::Transform& root, GameView* view) {
  engine::GameObject* tutorial = ui.Fill("Tutorial", root);
  engine::Transform& t = tutorial->GetTransform();
  // The hand's node sits on the point it touches; the picture hangs below and right of it.
  engine::GameObject* hand = ui.Node({.name = "Hand",
                                      .parent = t,
                                      .anchor = Anchor::CENTER,
                                      .size = {20.0f, 20.0f},
                                      .position = {90.0f, 120.0f}});
  // The offset puts the touched point 36 left of the picture's centre and 52 above it. In the 120
  // unit picture that is 24 in from the left edge and 8 down from the top, so a different hand
  // sprite or size needs a new offset.
  ui.Picture({.name = "Picture",
              .parent = hand->GetTransform(),
              .sprite = Sprites::HAND,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {120.0f, 120.0f},
              .position = {36.0f, -52.0f}});
  // The view gets the node and not the picture, so any position it sets is the point being
  // touched.
  view->tutHand = hand->GetComponent<engine::RectTransform>();
  // Under the top bar, over the top shelf's back wall: at the bottom it hid the lowest goods.
  engine::Image* tip = Sliced(ui.Picture({.name = "Tip",
                                          .parent = t,
                                          .sprite = Sprites::PILL,
                                          .color = {0.0f, 0.0f, 0.0f, 0.6f},
                                          .anchor = Anchor::TOP,
                                          .size = {560.0f, 70.0f},
                                          .position = {0.0f, -TOP_BAND - 6.0f}}));
  // The tip's pill hangs from 216 to 286 below the top of the screen, clear of the 210 tall band.
  // Its text box is 20 narrower than the pill, which leaves 10 free at each end.
  ui.Label({.name = "Text",
            .parent = tip->Owner().GetTransform(),
            .text = "Drag to match three!",
            .fontSize = 28.0f,
            .color = Palette::WHITE,
            .anchor = Anchor::CENTER,
            .size = {540.0f, 60.0f},
            .bold = true});
  tutorial->SetActive(false);
  view->tutObj = tutorial;
}

}  // namespace

// Expects context.canvas to be set. The view is built hidden and returned with its widgets
// connected; Create still adds the clock's start-up cover when one is configured.
GameView* BuildGameView(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::CanvasGroup* root = ui.ViewRoot("GameView", *context.canvas, UiKit::Shown::NO);
  engine::Transform& t = root->Owner().GetTransform();
  auto* view = root->Owner().AddComponent<GameView>();
  // Next to the view, so the countdown updates where the view's own update did.
  view->clock = root->Owner().AddComponent<LevelClock>();
  view->canvasGroup = root;
  // The order carries both dependencies and stacking. The top bar supplies the combo meter and
  // timer label to the later sections, and later siblings draw over earlier ones, so the frost
  // lies over the callout and the tutorial over everything else in the view.
  BuildTopBar(ui, t, view);
  BuildBottomBar(ui, t, view);
  BuildBoardArea(ui, t, view);
  BuildFrozenPanel(ui, t, view);
  BuildTutorial(ui, t, view);
  // Has to stay last: the walk sees only what exists now, so a graphic added to the HUD afterwards
  // would keep its own tap setting and could block the board.
  LetTapsThrough(root->Owner());
  return view;
}

// Builds a layer over the whole canvas with a star template and the point where the stars land. It
// is a sibling of the game view, not a child, so hiding the view's group does not hide it.
FlyingStarRoot* BuildFlyingStarRoot(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::GameObject* object = ui.Fill("FlyingStars", *context.canvas);
  auto* root = object->AddComponent<FlyingStarRoot>();
  engine::Image* star = ui.Picture({.name = "StarTemplate",
                                    .parent = object->GetTransform(),
                                    .sprite = Sprites::STAR,
                                    .color = Palette::WHITE,
                                    .anchor = Anchor::CENTER,
                                    .size = {72.0f, 72.0f}});
  // LetTapsThrough walks only the game view's tree, so this flag has to be cleared by hand here.
  star->raycastTarget = false;
  // The template is anchored at the centre of the screen and would show there if it were left
  // active.
  star->Owner().SetActive(false);
  root->starTemplate = &star->Owner();
  engine::GameObject* target = ui.Node({.name = "StarTarget",
                                        .parent = object->GetTransform(),
                                        .anchor = Anchor::TOP_RIGHT,
                                        .size = {10.0f, 10.0f}});
  // Uses the same corner, pivot and offset as the HUD's star icon. Both are placed by their
  // centres, so a 10 unit target and a 74 unit icon share one midpoint, 160 in from the right and
  // 60 down.
  engine::PlaceAt(engine::UiRectOf(*target), Anchor::TOP_RIGHT, Anchor::CENTER, {10.0f, 10.0f},
                  STAR_ICON);
  root->targetRoot = target->GetComponent<engine::RectTransform>();
  return root;
}

}  // namespace game
