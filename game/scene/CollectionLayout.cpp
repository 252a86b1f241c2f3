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

constexpr float ROW_PITCH = 220.0f;
constexpr glm::vec2 ROW_SIZE{700.0f, 212.0f};
constexpr glm::vec2 CELL_SIZE{340.0f, 206.0f};
constexpr float CELL_OFFSET_X = 176.0f;  // from the row's centre
constexpr float CELL_RIGHT_X = 70.0f;    // centre of a cell's text column, from the cell's centre

constexpr float MILESTONE_PITCH = 97.0f;
constexpr glm::vec2 MILESTONE_SIZE{660.0f, 88.0f};

size_t ChildCount(engine::Transform& parent) { return parent.Children().size(); }

CellTable* MakeRow(UiKit ui, engine::Transform& parent) {
  const size_t index = ChildCount(parent);
  engine::GameObject* row = ui.Node("Row" + std::to_string(index), parent, Anchor::TOP, ROW_SIZE,
                                    {0.0f, -ROW_PITCH * static_cast<float>(index)});
  auto* table = row->AddComponent<CellTable>();
  table->stampRoot = ui.Fill("Stamps", row->GetTransform());
  return table;
}

CellStamp* MakeStampCell(UiKit ui, engine::Transform& parent) {
  const size_t index = ChildCount(parent);
  const float x = index == 0 ? -CELL_OFFSET_X : CELL_OFFSET_X;
  engine::Image* frame = ui.Panel("Cell" + std::to_string(index), parent, Palette::WOOD,
                                  Anchor::CENTER, CELL_SIZE, {x, 0.0f});
  engine::Transform& t = frame->Owner().GetTransform();
  auto* cell = frame->Owner().AddComponent<CellStamp>();
  frame->Owner().AddComponent<engine::Button>()->AddListener([cell] { cell->ShowDetail(); });

  cell->bgImage = ui.Panel("Background", t, Palette::WHITE, Anchor::CENTER,
                           CELL_SIZE - glm::vec2(16.0f), {0.0f, 0.0f});
  cell->bgImage->raycastTarget = false;
  for (const char* picture : Sprites::STAMP_PICTURES) cell->stampSprList.emplace_back(picture);
  cell->stampIcon = ui.Picture("Picture", t, Sprites::STAMP_PICTURES[0], Palette::WHITE,
                               Anchor::BOTTOM_LEFT, {112.0f, 132.0f}, {18.0f, 14.0f});
  cell->stampIcon->raycastTarget = false;

  engine::Image* nameBar = ui.Picture("NameBar", t, Sprites::PILL, cell->unlockedBarColor,
                                      Anchor::TOP, {CELL_SIZE.x - 28.0f, 46.0f}, {0.0f, -12.0f});
  nameBar->type = engine::Image::Type::SLICED;
  nameBar->preserveAspect = false;
  nameBar->raycastTarget = false;
  cell->nameBar = nameBar;
  cell->stampNameTxt =
      ui.Label("Name", nameBar->Owner().GetTransform(), "", 28.0f, cell->unlockedNameColor,
               Anchor::CENTER, {CELL_SIZE.x - 48.0f, 44.0f}, {0.0f, 1.0f}, true);

  // The lock stands over its level, so a three-digit level has the column's whole width.
  cell->unlockTxt = ui.Label("UnlockLevel", t, "", 28.0f, Palette::INK, Anchor::CENTER,
                             {180.0f, 40.0f}, {CELL_RIGHT_X, -52.0f}, true);
  ui.Picture("Lock", cell->unlockTxt->Owner().GetTransform(), Sprites::LOCK, Palette::WHITE,
             Anchor::TOP, {44.0f, 44.0f}, {0.0f, 54.0f});

  engine::GameObject* progress =
      ui.Node("Progress", t, Anchor::CENTER, {180.0f, 100.0f}, {CELL_RIGHT_X, -30.0f});
  cell->progressRoot = progress;
  cell->progressBar = ui.Bar("Bar", progress->GetTransform(), Palette::GREEN, Anchor::TOP,
                             {170.0f, 30.0f}, {0.0f, -8.0f});
  cell->progressValueTxt = ui.Label("Value", progress->GetTransform(), "", 30.0f, Palette::INK,
                                    Anchor::BOTTOM, {170.0f, 44.0f}, {0.0f, 6.0f}, true);

  engine::Image* finished = ui.Picture("Finished", t, Sprites::CHECK, Palette::WHITE,
                                       Anchor::BOTTOM_LEFT, {64.0f, 64.0f}, {96.0f, 96.0f});
  finished->raycastTarget = false;
  cell->finishObj = &finished->Owner();
  cell->finishObj->SetActive(false);
  return cell;
}

MileStoneView* MakeMilestone(UiKit ui, engine::Transform& parent) {
  const size_t index = ChildCount(parent);
  engine::Image* panel =
      ui.Panel("Milestone" + std::to_string(index), parent, Palette::CREAM, Anchor::TOP,
               MILESTONE_SIZE, {0.0f, -MILESTONE_PITCH * static_cast<float>(index)});
  engine::Transform& t = panel->Owner().GetTransform();
  auto* view = panel->Owner().AddComponent<MileStoneView>();
  panel->Owner().AddComponent<engine::Button>()->AddListener([view] { view->Unlock(); });

  view->rewardIcon = ui.Picture("Reward", t, Sprites::CHEST, Palette::WHITE, Anchor::LEFT,
                                {72.0f, 72.0f}, {14.0f, 0.0f});
  view->rewardIcon->raycastTarget = false;
  view->titleTxt = ui.Label("Title", t, "", 28.0f, Palette::INK, Anchor::LEFT, {330.0f, 40.0f},
                            {100.0f, 18.0f}, true);
  view->titleTxt->alignment = engine::Text::Alignment::LEFT;
  view->levelUnlockTxt = ui.Label("Level", t, "", 26.0f, Palette::INK, Anchor::RIGHT,
                                  {170.0f, 40.0f}, {-76.0f, 18.0f});
  view->levelUnlockTxt->alignment = engine::Text::Alignment::RIGHT;
  view->progressBar =
      ui.Bar("Bar", t, Palette::GOLD, Anchor::LEFT, {452.0f, 24.0f}, {100.0f, -20.0f});
  engine::Image* got = ui.Picture("Taken", t, Sprites::CHECK, Palette::WHITE, Anchor::RIGHT,
                                  {60.0f, 60.0f}, {-12.0f, 0.0f});
  got->raycastTarget = false;
  view->gotObj = &got->Owner();
  view->gotObj->SetActive(false);
  engine::Image* claim =
      ui.Panel("Claim", t, Palette::GREEN, Anchor::RIGHT, {86.0f, 42.0f}, {-6.0f, -20.0f});
  claim->raycastTarget = false;
  ui.Label("Label", claim->Owner().GetTransform(), "Claim", 22.0f, Palette::WHITE, Anchor::CENTER,
           {80.0f, 36.0f}, {0.0f, 0.0f}, true);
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
      layer->stampDataList.push_back(std::make_shared<StampData>(stamp));
    }
  } else {
    // The page stays empty until the file is mended; the rest of the game plays on.
    engine::Log::Error(content.message());
  }
  UiKit ui = context.ui;
  layer->tableRoot = ui.Node("Table", page.GetTransform(), Anchor::CENTER, LIST_AREA);
  layer->cellTableTemplate = [ui](engine::Transform& parent) { return MakeRow(ui, parent); };
  layer->cellStampTemplate = [ui](engine::Transform& parent) { return MakeStampCell(ui, parent); };
  return layer;
}

MilestoneLayer* BuildMilestoneLayer(SceneContext& context, engine::GameObject& page) {
  auto* layer = page.AddComponent<MilestoneLayer>();
  auto content = LoadMilestoneContent(context.runtime.GetResources());
  if (content) {
    layer->itemList = std::move(content->milestones);
  } else {
    engine::Log::Error(content.message());
  }
  UiKit ui = context.ui;
  layer->root = ui.Node("List", page.GetTransform(), Anchor::CENTER, LIST_AREA);
  layer->mileStoneTemplate = [ui](engine::Transform& parent) { return MakeMilestone(ui, parent); };
  return layer;
}

}  // namespace game
