/*
 * Builds the ranking page: a title, two tabs, two boards in the same place and the player's own
 * row. BuildRankLayer adds the RankLayer component first, because the tab handlers call it, then
 * stores in its fields the parts that are to be filled or switched. The boards come out without
 * rows; the layer is given a factory, rankItemTemplate, that builds one row under a given parent.
 * The vertical places form a chain of constants, so changing an early one moves those derived from
 * it.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/ContentRecords.h"
#include "game/data/Sprites.h"
#include "game/scene/HomePages.h"
#include "game/scene/Layouts.h"
#include "game/views/RankItem.h"
#include "game/views/RankLayer.h"

namespace game {
namespace {

// The page lives between the home screen's counters at the top and its tab bar at the bottom,
// about 200 units each at 720 x 1280; twenty rows must fit in what is left.
constexpr float TOP_CLEAR = 200.0f;
constexpr float BOTTOM_CLEAR = 200.0f;
constexpr float SIDE_MARGIN = 30.0f;
constexpr float TITLE_HEIGHT = 50.0f;
// Comes to 200 + 50 + 6 = 256 units below the top of the page.
constexpr float TAB_TOP = TOP_CLEAR + TITLE_HEIGHT + 6.0f;
constexpr glm::vec2 TAB_SIZE{300.0f, 56.0f};
// 256 + 56 + 8 = 320 units below the top of the page.
constexpr float BOARD_TOP = TAB_TOP + TAB_SIZE.y + 8.0f;
constexpr float MY_ROW_HEIGHT = 60.0f;
constexpr float MY_ROW_BOTTOM = BOTTOM_CLEAR + 8.0f;
// Measured up from the bottom of the page: 208 + 60 + 12 = 280. On a page 1280 high this leaves
// 1280 - 320 - 280 = 680 for a board.
constexpr float BOARD_BOTTOM = MY_ROW_BOTTOM + MY_ROW_HEIGHT + 12.0f;
constexpr float BOARD_PADDING = 8.0f;
// Twenty rows take 660 units. A board of 680 less 8 of padding above and below has 664, so only 4
// are spare: a slightly taller row, or more room for the title or tabs, pushes the last row out of
// the board.
constexpr float ROW_HEIGHT = 33.0f;
constexpr float ROW_FONT = 22.0f;
// 720 - 60 - 16 = 644, which is the inner width of the board that BuildBoard makes (660 less the
// padding). Both start from the 720 design width and have to change together.
constexpr float ROW_WIDTH = 720.0f - 2.0f * SIDE_MARGIN - 2.0f * BOARD_PADDING;

enum class Weight { REGULAR, BOLD };

// Makes an empty text for one column; y stays 0 so that all texts of a row share one line. The
// default height and font suit board rows, and BuildMyRow passes larger ones.
engine::Text* RowText(UiKit& ui, engine::Transform& row, const std::string& name, glm::vec2 anchor,
                      float width, float x, engine::Text::Alignment alignment, Weight weight,
                      float height = ROW_HEIGHT, float font = ROW_FONT) {
  engine::Text* text = ui.Label({.name = name,
                                 .parent = row,
                                 .text = "",
                                 .fontSize = font,
                                 .color = Palette::INK,
                                 .anchor = anchor,
                                 .size = {width, height},
                                 .position = {x, 0.0f},
                                 .bold = weight == Weight::BOLD});
  text->alignment = alignment;
  return text;
}

// One board row: medal, rank, name on the left, score on the right; every other row shaded
// so the eye can follow a name to its score.
RankItem* BuildRankItem(UiKit& ui, engine::Transform& parent, int index) {
  // The index counts from 0 and gives both the name and the place: index 3 becomes "Row4" at y =
  // -99, right under the three rows before it.
  engine::GameObject* row = ui.Node({.name = "Row" + std::to_string(index + 1),
                                     .parent = parent,
                                     .anchor = Anchor::TOP,
                                     .size = {ROW_WIDTH, ROW_HEIGHT},
                                     .position = {0.0f, -index * ROW_HEIGHT}});
  engine::Transform& t = row->GetTransform();
  // Even indexes are shaded, so the first row is. The image sits on the row object itself and
  // therefore lies behind the medal and the texts, which are children.
  if (index % 2 == 0) {
    auto* shade = row->AddComponent<engine::Image>();
    shade->sprite = Sprites::PILL;
    shade->type = engine::Image::Type::SLICED;
    shade->color = glm::vec4(Palette::WOOD.r, Palette::WOOD.g, Palette::WOOD.b, 0.14f);
    shade->raycastTarget = false;
  }
  auto* item = row->AddComponent<RankItem>();
  // Listed from first place to third; the order carries the meaning. The picture made next starts
  // out with the gold one.
  item->medalSpr = {Sprites::MEDAL_GOLD, Sprites::MEDAL_SILVER, Sprites::MEDAL_BRONZE};
  item->rankMedal = ui.Picture({.name = "Medal",
                                .parent = t,
                                .sprite = Sprites::MEDAL_GOLD,
                                .color = Palette::WHITE,
                                .anchor = Anchor::LEFT,
                                .size = {30.0f, 30.0f},
                                .position = {10.0f, 0.0f}});
  item->rankMedal->raycastTarget = false;
  using Align = engine::Text::Alignment;
  // Rank and name are placed from the left edge. The score is placed from the right edge and
  // aligned right, so that scores of different length line up at their last digit.
  item->rankTxt = RowText(ui, t, "Rank", Anchor::LEFT, 56.0f, 44.0f, Align::CENTER, Weight::BOLD);
  item->userNameTxt =
      RowText(ui, t, "Name", Anchor::LEFT, 380.0f, 112.0f, Align::LEFT, Weight::REGULAR);
  item->scoreTxt =
      RowText(ui, t, "Score", Anchor::RIGHT, 150.0f, -14.0f, Align::RIGHT, Weight::BOLD);
  return item;
}

// A tab button whose selected mark lies over its background and under its label.
engine::GameObject* BuildTab(UiKit& ui, engine::Transform& parent, const std::string& name,
                             const std::string& label, float x, std::function<void()> onClick) {
  engine::GameObject* object = ui.Node({.name = name,
                                        .parent = parent,
                                        .anchor = Anchor::TOP,
                                        .size = TAB_SIZE,
                                        .position = {x, -TAB_TOP}});
  auto* background = object->AddComponent<engine::Image>();
  background->sprite = Sprites::BUTTON;
  background->type = engine::Image::Type::SLICED;
  background->color = Palette::WOOD;
  // The listener is on the object that also carries the background image, so the whole 300 by 56
  // area of the tab answers to a tap.
  object->AddComponent<engine::Button>()->AddListener(std::move(onClick));
  engine::Transform& t = object->GetTransform();
  // Made before the label because later children are drawn over earlier ones; the other way round
  // the mark would cover the text.
  engine::GameObject* mark = ui.Fill("Selected", t);
  auto* markImage = mark->AddComponent<engine::Image>();
  markImage->sprite = Sprites::BUTTON;
  markImage->type = engine::Image::Type::SLICED;
  markImage->color = Palette::ORANGE;
  // The mark fills the whole tab, so it must not catch the taps meant for the button beneath it.
  markImage->raycastTarget = false;
  ui.Label({.name = "Label",
            .parent = t,
            .text = label,
            .fontSize = 26.0f,
            .color = Palette::WHITE,
            .anchor = Anchor::CENTER,
            .size = TAB_SIZE,
            .position = {0.0f, 2.0f},
            .bold = true});
  // The caller gets the mark, not the tab, since the mark is what changes with the selection.
  // Nothing here decides which tab is selected.
  return mark;
}

// A board: a panel between the tabs and the player's row, with its own canvas group so the
// hidden board neither shows nor takes taps. Rows hang from the top of "Rows".
engine::CanvasGroup* BuildBoard(UiKit& ui, engine::Transform& page, const std::string& name,
                                engine::Handle<engine::RectTransform>& rowsRoot) {
  // The zero size is a placeholder; the stretch below sets the real extent.
  engine::Image* panel = ui.Panel({.name = name,
                                   .parent = page,
                                   .color = Palette::CREAM,
                                   .anchor = Anchor::CENTER,
                                   .size = {0.0f, 0.0f}});
  panel->raycastTarget = false;
  engine::GameObject& board = panel->Owner();
  // As wide as its rows on any page: on a wide screen a page-wide panel framed them in blank.
  constexpr float HALF_WIDTH = 360.0f - SIDE_MARGIN;
  // The last two arguments are insets from the anchors. In x both anchors are at the middle of the
  // page, and a negative inset pushes an edge outwards, so 330 to each side makes 660. In y the
  // anchors span the page, so a taller page gives a taller board.
  engine::Stretch(engine::UiRectOf(board), glm::vec2(0.5f, 0.0f), glm::vec2(0.5f, 1.0f),
                  {-HALF_WIDTH, BOARD_BOTTOM}, {-HALF_WIDTH, BOARD_TOP});
  engine::GameObject* rows = ui.Fill("Rows", board.GetTransform());
  engine::Stretch(engine::UiRectOf(*rows), glm::vec2(0.0f), glm::vec2(1.0f),
                  glm::vec2(BOARD_PADDING), glm::vec2(BOARD_PADDING));
  // Writes to the handle the caller passed in, which is a field of the layer. Rows belong under
  // this object and not under the panel, or they would lose the padding.
  rowsRoot = &engine::UiRectOf(*rows);
  return board.AddComponent<engine::CanvasGroup>();
}

// Writes the three texts straight into the layer. The row is a child of the page and not of a
// board, so it stays in view whichever board is shown.
void BuildMyRow(UiKit& ui, engine::Transform& page, RankLayer& layer) {
  engine::Image* panel = ui.Panel({.name = "MyRank",
                                   .parent = page,
                                   .color = Palette::ORANGE,
                                   .anchor = Anchor::BOTTOM,
                                   .size = {720.0f - 2.0f * SIDE_MARGIN, MY_ROW_HEIGHT},
                                   .position = {0.0f, MY_ROW_BOTTOM}});
  panel->raycastTarget = false;
  engine::Transform& t = panel->Owner().GetTransform();
  using Align = engine::Text::Alignment;
  // Same helper as the board rows, but with the height of this row, a font of 28 instead of 22,
  // and white in place of the ink colour RowText sets.
  auto text = [&](const std::string& name, glm::vec2 anchor, float width, float x, Align align) {
    engine::Text* label =
        RowText(ui, t, name, anchor, width, x, align, Weight::BOLD, MY_ROW_HEIGHT, 28.0f);
    label->color = Palette::WHITE;
    return label;
  };
  layer.myRankingTxt = text("Rank", Anchor::LEFT, 80.0f, 18.0f, Align::CENTER);
  layer.myUserNameTxt = text("Name", Anchor::LEFT, 300.0f, 120.0f, Align::LEFT);
  // The player's score is the star total: the star stands right of the number.
  layer.myScoreTxt = text("Score", Anchor::RIGHT, 150.0f, -70.0f, Align::RIGHT);
  ui.Picture({.name = "Star",
              .parent = t,
              .sprite = Sprites::STAR,
              .color = Palette::WHITE,
              .anchor = Anchor::RIGHT,
              .size = {40.0f, 40.0f},
              .position = {-18.0f, 0.0f}})
      ->raycastTarget = false;
}

}  // namespace

RankLayer* BuildRankLayer(SceneContext& context, engine::GameObject& page) {
  UiKit& ui = context.ui;
  auto* layer = page.AddComponent<RankLayer>();
  // A failed load does not stop the page: the error is logged, rankingData keeps its default
  // value, and everything below is built as usual.
  auto data = LoadRankData(context.runtime.GetResources());
  if (data) {
    layer->rankingData = std::move(*data);
  } else {
    engine::Log::Error(data.message());
  }
  engine::Transform& t = page.GetTransform();

  engine::GameObject* title = ui.Node({.name = "Title",
                                       .parent = t,
                                       .anchor = Anchor::TOP,
                                       .size = {400.0f, TITLE_HEIGHT},
                                       .position = {0.0f, -TOP_CLEAR}});
  ui.Picture({.name = "Icon",
              .parent = title->GetTransform(),
              .sprite = Sprites::TROPHY,
              .color = Palette::WHITE,
              .anchor = Anchor::LEFT,
              .size = {46.0f, 46.0f},
              .position = {60.0f, 0.0f}});
  ui.Label({.name = "Label",
            .parent = title->GetTransform(),
            .text = "Ranking",
            .fontSize = 40.0f,
            .color = Palette::INK,
            .anchor = Anchor::CENTER,
            .size = {260.0f, TITLE_HEIGHT},
            .position = {24.0f, 0.0f},
            .bold = true});

  // The tabs are centred at -158 and 158; at 300 wide each, that leaves a gap of 16 in the middle.
  layer->allTabSelectObj = BuildTab(ui, t, "AllTimeTab", "All time", -TAB_SIZE.x * 0.5f - 8.0f,
                                    [layer] { layer->ChooseAllTab(); });
  layer->monthlyTabSelectObj = BuildTab(ui, t, "MonthlyTab", "Monthly", TAB_SIZE.x * 0.5f + 8.0f,
                                        [layer] { layer->ChooseMonthlyTab(); });
  // Both boards fill the same rectangle and neither is hidden here, so the layer has to choose one
  // through these canvas groups.
  layer->allTab = BuildBoard(ui, t, "AllTimeBoard", layer->allTabRoot);
  layer->monthlyTab = BuildBoard(ui, t, "MonthlyBoard", layer->monthlyTabRoot);
  // May be called long after this function has returned, so it uses none of its locals: it makes a
  // UiKit of its own on each call and holds only a reference to the scene, which must still exist
  // then.
  layer->rankItemTemplate = [&scene = context.scene](engine::Transform& parent, int index) {
    UiKit rowKit(scene);
    return BuildRankItem(rowKit, parent, index);
  };
  BuildMyRow(ui, t, *layer);
  return layer;
}

}  // namespace game
