/*
 * Builds the two collection pages, one for stamps and one for milestones. Each build function adds
 * a layer component to the given page, loads its records, makes an empty root node and stores
 * templates, which are functions that make one row, cell or milestone under a parent. No list item
 * exists until a template is called. A template places its new item by the number of children the
 * parent already has, so a parent must hold items of one kind, added in display order. Content
 * that fails to load leaves a working but empty page.
 */
#include "engine/core/Log.h"
#include "game/data/CollectionRecords.h"
#include "game/data/Sprites.h"
#include "game/scene/HomePages.h"
#include "game/scene/Layouts.h"
#include "game/views/CellStamp.h"
#include "game/views/CellTable.h"
#include "game/views/MileStoneView.h"
#include "game/views/MilestoneLayer.h"
#include "game/views/StampLayer.h"

namespace game {
namespace {

// The pages share the screen with the home screen's counters above and its tab bar below,
// about 200 canvas units each at 720 x 1280; the lists fit between them without scrolling.
constexpr glm::vec2 LIST_AREA{700.0f, 880.0f};

// Four rows fill the 880 units of the list area: the last one starts at 3 * 220 = 660 and, being
// 212 tall, ends at 872. A fifth would fall outside it.
constexpr float ROW_PITCH = 220.0f;
constexpr glm::vec2 ROW_SIZE{700.0f, 212.0f};
constexpr glm::vec2 CELL_SIZE{340.0f, 206.0f};
// With cells 340 wide, the left one spans -346 to -6 and the right one 6 to 346, which leaves a
// gap of 12 between them and 4 at either edge of the 700-unit row.
constexpr float CELL_OFFSET_X = 176.0f;  // from the row's centre
constexpr float CELL_RIGHT_X = 70.0f;    // centre of a cell's text column, from the cell's centre

// Nine milestones fit the list area: the ninth starts at 8 * 97 = 776 and ends at 864. A tenth
// would end at 961, beyond the 880 available.
constexpr float MILESTONE_PITCH = 97.0f;
constexpr glm::vec2 MILESTONE_SIZE{660.0f, 88.0f};

// Read before the new item is created, this is that item's index. It counts every child, so a
// decoration added to the same parent would shift the items after it, and removing a child would
// make the next item reuse a place.
size_t ChildCount(engine::Transform& parent) { return parent.Children().size(); }

// Makes the next row below those already in the parent: the first at 0, the second at -220, the
// third at -440.
CellTable* MakeRow(UiKit ui, engine::Transform& parent) {
  const size_t index = ChildCount(parent);
  engine::GameObject* row = ui.Node({.name = "Row" + std::to_string(index),
                                     .parent = parent,
                                     .anchor = Anchor::TOP,
                                     .size = ROW_SIZE,
                                     .position = {0.0f, -ROW_PITCH * static_cast<float>(index)}});
  auto* table = row->AddComponent<CellTable>();
  // A node of its own for the cells, so that their count starts at 0 and nothing else in the row
  // can disturb it.
  table->stampRoot = ui.Fill("Stamps", row->GetTransform());
  return table;
}

CellStamp* MakeStampCell(UiKit ui, engine::Transform& parent) {
  const size_t index = ChildCount(parent);
  // A row has two places: index 0 goes left and any other index right, so a third cell would cover
  // the second.
  const float x = index == 0 ? -CELL_OFFSET_X : CELL_OFFSET_X;
  engine::Image* frame = ui.Panel({.name = "Cell" + std::to_string(index),
                                   .parent = parent,
                                   .color = Palette::WOOD,
                                   .anchor = Anchor::CENTER,
                                   .size = CELL_SIZE,
                                   .position = {x, 0.0f}});
  engine::Transform& t = frame->Owner().GetTransform();
  auto* cell = frame->Owner().AddComponent<CellStamp>();
  // The button sits on the outer frame, so the whole cell opens the detail. Images laid over it
  // are taken out of hit testing below, or they would catch the tap first.
  frame->Owner().AddComponent<engine::Button>()->AddListener([cell] { cell->ShowDetail(); });

  // 16 units smaller in both directions than the frame, so 8 units of wood show on each side.
  cell->bgImage = ui.Panel({.name = "Background",
                            .parent = t,
                            .color = Palette::WHITE,
                            .anchor = Anchor::CENTER,
                            .size = CELL_SIZE - glm::vec2(16.0f)});
  cell->bgImage->raycastTarget = false;
  // Keeps the order of STAMP_PICTURES, since the cell's pictures are reached by their place in
  // this list.
  for (const char* picture : Sprites::STAMP_PICTURES) cell->stampSprList.emplace_back(picture);
  cell->stampIcon = ui.Picture({.name = "Picture",
                                .parent = t,
                                .sprite = Sprites::STAMP_PICTURES[0],
                                .color = Palette::WHITE,
                                .anchor = Anchor::BOTTOM_LEFT,
                                .size = {112.0f, 132.0f},
                                .position = {18.0f, 14.0f}});
  cell->stampIcon->raycastTarget = false;

  // The bar and the name take their first colours from the cell component, which is why the
  // component is added before them.
  engine::Image* nameBar = ui.Picture({.name = "NameBar",
                                       .parent = t,
                                       .sprite = Sprites::PILL,
                                       .color = cell->unlockedBarColor,
                                       .anchor = Anchor::TOP,
                                       .size = {CELL_SIZE.x - 28.0f, 46.0f},
                                       .position = {0.0f, -12.0f}});
  // Lets the pill stretch to the bar's 312 by 46 units while its round ends keep their shape.
  nameBar->type = engine::Image::Type::SLICED;
  nameBar->preserveAspect = false;
  nameBar->raycastTarget = false;
  cell->nameBar = nameBar;
  cell->stampNameTxt = ui.Label({.name = "Name",
                                 .parent = nameBar->Owner().GetTransform(),
                                 .text = "",
                                 .fontSize = 28.0f,
                                 .color = cell->unlockedNameColor,
                                 .anchor = Anchor::CENTER,
                                 .size = {CELL_SIZE.x - 48.0f, 44.0f},
                                 .position = {0.0f, 1.0f},
                                 .bold = true});

  // The lock stands over its level, so a three-digit level has the column's whole width.
  cell->unlockTxt = ui.Label({.name = "UnlockLevel",
                              .parent = t,
                              .text = "",
                              .fontSize = 28.0f,
                              .color = Palette::INK,
                              .anchor = Anchor::CENTER,
                              .size = {180.0f, 40.0f},
                              .position = {CELL_RIGHT_X, -52.0f},
                              .bold = true});
  // A child of the level text, so hiding that text's object hides the lock as well.
  ui.Picture({.name = "Lock",
              .parent = cell->unlockTxt->Owner().GetTransform(),
              .sprite = Sprites::LOCK,
              .color = Palette::WHITE,
              .anchor = Anchor::TOP,
              .size = {44.0f, 44.0f},
              .position = {0.0f, 54.0f}});

  // Groups the bar and its value so they can be switched together. The group spans -80 to 20 in
  // height and the level text -72 to -32 in the same column, so only one of the two can be read at
  // a time.
  engine::GameObject* progress = ui.Node({.name = "Progress",
                                          .parent = t,
                                          .anchor = Anchor::CENTER,
                                          .size = {180.0f, 100.0f},
                                          .position = {CELL_RIGHT_X, -30.0f}});
  cell->progressRoot = progress;
  cell->progressBar = ui.Bar({.name = "Bar",
                              .parent = progress->GetTransform(),
                              .fillColor = Palette::GREEN,
                              .anchor = Anchor::TOP,
                              .size = {170.0f, 30.0f},
                              .position = {0.0f, -8.0f}});
  cell->progressValueTxt = ui.Label({.name = "Value",
                                     .parent = progress->GetTransform(),
                                     .text = "",
                                     .fontSize = 30.0f,
                                     .color = Palette::INK,
                                     .anchor = Anchor::BOTTOM,
                                     .size = {170.0f, 44.0f},
                                     .position = {0.0f, 6.0f},
                                     .bold = true});

  // Laid over the upper right corner of the stamp picture, and hidden until the stamp is finished.
  engine::Image* finished = ui.Picture({.name = "Finished",
                                        .parent = t,
                                        .sprite = Sprites::CHECK,
                                        .color = Palette::WHITE,
                                        .anchor = Anchor::BOTTOM_LEFT,
                                        .size = {64.0f, 64.0f},
                                        .position = {96.0f, 96.0f}});
  finished->raycastTarget = false;
  cell->finishObj = &finished->Owner();
  cell->finishObj->SetActive(false);
  return cell;
}

// Makes one milestone row below those already in the parent, with both the tick and the claim
// badge built in and switched off.
MileStoneView* MakeMilestone(UiKit ui, engine::Transform& parent) {
  const size_t index = ChildCount(parent);
  engine::Image* panel =
      ui.Panel({.name = "Milestone" + std::to_string(index),
                .parent = parent,
                .color = Palette::CREAM,
                .anchor = Anchor::TOP,
                .size = MILESTONE_SIZE,
                .position = {0.0f, -MILESTONE_PITCH * static_cast<float>(index)}});
  engine::Transform& t = panel->Owner().GetTransform();
  auto* view = panel->Owner().AddComponent<MileStoneView>();
  // The whole row is the button, and taps are not filtered here: Unlock is called whether the
  // milestone is out of reach, ready or already taken, so it has to tell these cases apart itself.
  panel->Owner().AddComponent<engine::Button>()->AddListener([view] { view->Unlock(); });

  view->rewardIcon = ui.Picture({.name = "Reward",
                                 .parent = t,
                                 .sprite = Sprites::CHEST,
                                 .color = Palette::WHITE,
                                 .anchor = Anchor::LEFT,
                                 .size = {72.0f, 72.0f},
                                 .position = {14.0f, 0.0f}});
  view->rewardIcon->raycastTarget = false;
  view->titleTxt = ui.Label({.name = "Title",
                             .parent = t,
                             .text = "",
                             .fontSize = 28.0f,
                             .color = Palette::INK,
                             .anchor = Anchor::LEFT,
                             .size = {330.0f, 40.0f},
                             .position = {100.0f, 18.0f},
                             .bold = true});
  view->titleTxt->alignment = engine::Text::Alignment::LEFT;
  view->levelUnlockTxt = ui.Label({.name = "Level",
                                   .parent = t,
                                   .text = "",
                                   .fontSize = 26.0f,
                                   .color = Palette::INK,
                                   .anchor = Anchor::RIGHT,
                                   .size = {170.0f, 40.0f},
                                   .position = {-76.0f, 18.0f}});
  view->levelUnlockTxt->alignment = engine::Text::Alignment::RIGHT;
  // The bar ends at 100 + 452 = 552 of the row's 660 units, short of the claim badge, which begins
  // at 660 - 6 - 86 = 568. A wider bar would run under the badge.
  view->progressBar = ui.Bar({.name = "Bar",
                              .parent = t,
                              .fillColor = Palette::GOLD,
                              .anchor = Anchor::LEFT,
                              .size = {452.0f, 24.0f},
                              .position = {100.0f, -20.0f}});
  engine::Image* got = ui.Picture({.name = "Taken",
                                   .parent = t,
                                   .sprite = Sprites::CHECK,
                                   .color = Palette::WHITE,
                                   .anchor = Anchor::RIGHT,
                                   .size = {60.0f, 60.0f},
                                   .position = {-12.0f, 0.0f}});
  got->raycastTarget = false;
  view->gotObj = &got->Owner();
  // The tick and the claim badge share the right end of the row, so at most one of them should be
  // active.
  view->gotObj->SetActive(false);
  engine::Image* claim = ui.Panel({.name = "Claim",
                                   .parent = t,
                                   .color = Palette::GREEN,
                                   .anchor = Anchor::RIGHT,
                                   .size = {86.0f, 42.0f},
                                   .position = {-6.0f, -20.0f}});
  // The badge only looks like a button. It has no listener and lets the tap through to the row
  // behind it.
  claim->raycastTarget = false;
  ui.Label({.name = "Label",
            .parent = claim->Owner().GetTransform(),
            .text = "Claim",
            .fontSize = 22.0f,
            .color = Palette::WHITE,
            .anchor = Anchor::CENTER,
            .size = {80.0f, 36.0f},
            .bold = true});
  view->claimObj = &claim->Owner();
  view->claimObj->SetActive(false);
  return view;
}

}  // namespace

StampLayer* BuildStampLayer(SceneContext& context, engine::GameObject& page) {
  auto* layer = page.AddComponent<StampLayer>();
  auto content = LoadStampContent(context.runtime.GetResources());
  if (content) {
    for (const StampData& stamp : content->stamps) {
      // Each record gets a shared copy of its own, because the loaded content is local and ends
      // with this function. The list keeps the order of the file.
      layer->stampDataList.push_back(std::make_shared<StampData>(stamp));
    }
  } else {
    // The page stays empty until the file is mended; the rest of the game plays on.
    engine::Log::Error(content.message());
  }
  // A copy and not a reference: the templates below are called after this function has returned,
  // so they must carry their own UiKit and hold nothing of the context.
  UiKit ui = context.ui;
  layer->tableRoot = ui.Node({.name = "Table",
                              .parent = page.GetTransform(),
                              .anchor = Anchor::CENTER,
                              .size = LIST_AREA});
  // The layer passes the parent at each call, tableRoot for rows, and the new row takes the next
  // free place there.
  layer->cellTableTemplate = [ui](engine::Transform& parent) { return MakeRow(ui, parent); };
  layer->cellStampTemplate = [ui](engine::Transform& parent) { return MakeStampCell(ui, parent); };
  return layer;
}

MilestoneLayer* BuildMilestoneLayer(SceneContext& context, engine::GameObject& page) {
  auto* layer = page.AddComponent<MilestoneLayer>();
  auto content = LoadMilestoneContent(context.runtime.GetResources());
  if (content) {
    // The records can be moved, since the loaded content is not used again.
    layer->itemList = std::move(content->milestones);
  } else {
    // The list stays empty, but the root and the template are still set below, so the layer is
    // complete either way.
    engine::Log::Error(content.message());
  }
  UiKit ui = context.ui;
  layer->root = ui.Node(
      {.name = "List", .parent = page.GetTransform(), .anchor = Anchor::CENTER, .size = LIST_AREA});
  layer->mileStoneTemplate = [ui](engine::Transform& parent) { return MakeMilestone(ui, parent); };
  return layer;
}

}  // namespace game
