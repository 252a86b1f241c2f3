/*
 * Builds the popup that announces a newly won card and the album popup that lays out the whole
 * card collection. Both follow one path: make a popup frame, attach the view component to it, then
 * fill the body and store in the view the objects it switches or updates later. The album also
 * reads its cards from the stamp content and gives each one a cell with a locked and an unlocked
 * face. What the player owns is not decided here: cells start locked and the completion badge
 * starts hidden.
 */
#include "engine/core/Log.h"
#include "game/data/CollectionRecords.h"
#include "game/data/Sprites.h"
#include "game/scene/Layouts.h"
#include "game/scene/UiPaths.h"
#include "game/views/AlbumView.h"
#include "game/views/CellItemView.h"
#include "game/views/UnlockStampView.h"

namespace game {
namespace {

constexpr int CARDS_PER_ROW = 4;
// The cell is 214 tall and the picture 176, which leaves 38 units below it for a row of 36-unit
// stars. A larger star or a taller picture needs a taller cell too.
constexpr glm::vec2 CARD_CELL{140.0f, 214.0f};
constexpr glm::vec2 CARD_PICTURE{132.0f, 176.0f};
constexpr float CARD_PITCH_X = 150.0f;
// Centre of the first row, measured from the centre of the body. The second row stands at 190 -
// 240 = -50; a third would stand at -290, over the completion badge at -250, so the layout has
// room for eight cards.
constexpr float CARD_TOP_ROW_Y = 190.0f;
constexpr float CARD_PITCH_Y = 240.0f;
constexpr float STAR_SIZE = 36.0f;

// A row of rarity stars under a card, one per possible rarity, left to right.
std::vector<engine::Handle<engine::GameObject>> Stars(UiKit& ui, engine::Transform& parent,
                                                      glm::vec4 color) {
  std::vector<engine::Handle<engine::GameObject>> stars;
  for (int k = 0; k < StampContent::MAX_RARE; ++k) {
    // Subtracting half of the highest index centres the row for any MAX_RARE: three stars would
    // stand at -36, 0 and 36.
    const float x = (static_cast<float>(k) - (StampContent::MAX_RARE - 1) * 0.5f) * STAR_SIZE;
    engine::Image* star = ui.Picture({.name = "Star" + std::to_string(k),
                                      .parent = parent,
                                      .sprite = Sprites::STAR,
                                      .color = color,
                                      .anchor = Anchor::BOTTOM,
                                      .size = {STAR_SIZE, STAR_SIZE},
                                      .position = {x, 0.0f}});
    stars.emplace_back(&star->Owner());
  }
  return stars;
}

// Builds both faces of a card at once, so unlocking it later only means swapping which face is
// active.
CellItemView* CardCell(UiKit& ui, engine::Transform& body, int index) {
  const int column = index % CARDS_PER_ROW;
  const int row = index / CARDS_PER_ROW;
  // Index 5 is column 1 of row 1: x is (1 - 1.5) * 150 = -75 and y is 190 - 240 = -50.
  const glm::vec2 position{(static_cast<float>(column) - (CARDS_PER_ROW - 1) * 0.5f) * CARD_PITCH_X,
                           CARD_TOP_ROW_Y - CARD_PITCH_Y * static_cast<float>(row)};
  engine::GameObject* object = ui.Node({.name = "Card" + std::to_string(index),
                                        .parent = body,
                                        .anchor = Anchor::CENTER,
                                        .size = CARD_CELL,
                                        .position = position});
  engine::Transform& t = object->GetTransform();
  auto* view = object->AddComponent<CellItemView>();

  engine::GameObject* locked = ui.Fill("Locked", t);
  engine::Image* back = ui.Panel({.name = "Back",
                                  .parent = locked->GetTransform(),
                                  .color = Palette::GREY,
                                  .anchor = Anchor::TOP,
                                  .size = CARD_PICTURE});
  // A child of the back panel and not of the cell, so the lock is centred on the card picture,
  // without the star row below it.
  ui.Picture({.name = "Lock",
              .parent = back->Owner().GetTransform(),
              .sprite = Sprites::LOCK,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {70.0f, 70.0f}});
  view->lockObj = locked;
  view->lockStar = Stars(ui, locked->GetTransform(), glm::vec4(0.45f, 0.45f, 0.45f, 1.0f));

  engine::GameObject* unlocked = ui.Fill("Unlocked", t);
  view->stampIcon = ui.Picture({.name = "Picture",
                                .parent = unlocked->GetTransform(),
                                .sprite = Sprites::ALBUM,
                                .color = Palette::WHITE,
                                .anchor = Anchor::TOP,
                                .size = CARD_PICTURE});
  view->unlockObj = unlocked;
  view->unlockStar = Stars(ui, unlocked->GetTransform(), Palette::WHITE);
  // Both faces fill the same cell, so one must be off from the start.
  unlocked->SetActive(false);
  return view;
}

}  // namespace

UnlockStampView* BuildUnlockStampView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("UnlockStampView", *context.canvas, "New card!", {600.0f, 700.0f});
  auto* view = AttachView<UnlockStampView>(popup);
  view->icon = ui.Picture({.name = "Card",
                           .parent = *popup.body,
                           .sprite = Sprites::ALBUM,
                           .color = Palette::WHITE,
                           .anchor = Anchor::CENTER,
                           .size = {300.0f, 380.0f},
                           .position = {0.0f, 40.0f}});
  ui.Button({.name = UiPaths::Name(UiPaths::UNLOCK_STAMP_CLOSE),
             .parent = *popup.body,
             .label = "Collect",
             .color = Palette::GREEN,
             .anchor = Anchor::BOTTOM,
             .size = {300.0f, 110.0f},
             .position = {0.0f, 90.0f},
             .onClick = [view] { view->HideView(); }});
  return view;
}

AlbumView* BuildAlbumView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup = ui.PopupFrame("AlbumView", *context.canvas, "Album", {660.0f, 940.0f});
  auto* view = AttachView<AlbumView>(popup);
  // The frame's title is also the book name, so the view can replace the "Album" text given above.
  view->bookNameTxt = popup.title;

  auto content = LoadStampContent(context.runtime.GetResources());
  if (content) {
    view->itemList = content->cards;
  } else {
    // An empty album shows no cards; the cards won meanwhile are still saved.
    engine::Log::Error(content.message());
  }
  // Cells are made in list order, so itemViewList[i] belongs to itemList[i]. Anything that sorts
  // or filters one list must do the same to the other.
  for (size_t i = 0; i < view->itemList.size(); ++i) {
    view->itemViewList.emplace_back(CardCell(ui, *popup.body, static_cast<int>(i)));
  }

  engine::GameObject* complete = ui.Node({.name = "Complete",
                                          .parent = *popup.body,
                                          .anchor = Anchor::CENTER,
                                          .size = {360.0f, 90.0f},
                                          .position = {0.0f, -250.0f}});
  engine::Image* badge = ui.Picture({.name = "Badge",
                                     .parent = complete->GetTransform(),
                                     .sprite = Sprites::PILL,
                                     .color = Palette::GREEN,
                                     .anchor = Anchor::CENTER,
                                     .size = {360.0f, 90.0f}});
  // Sliced and free of the sprite's own proportions, the pill stretches to 360 by 90 without
  // distorting its round ends.
  badge->type = engine::Image::Type::SLICED;
  badge->preserveAspect = false;
  ui.Picture({.name = "Check",
              .parent = complete->GetTransform(),
              .sprite = Sprites::CHECK,
              .color = Palette::WHITE,
              .anchor = Anchor::LEFT,
              .size = {70.0f, 70.0f},
              .position = {14.0f, 0.0f}});
  // Shifted 36 to the right, the 240-unit box begins 96 units from the badge's left edge and
  // leaves that strip to the check mark.
  ui.Label({.name = "Text",
            .parent = complete->GetTransform(),
            .text = "Complete!",
            .fontSize = 44.0f,
            .color = Palette::WHITE,
            .anchor = Anchor::CENTER,
            .size = {240.0f, 80.0f},
            .position = {36.0f, 2.0f},
            .bold = true});
  view->completeObj = complete;
  // Hidden as one object, together with its pill, check mark and text.
  complete->SetActive(false);

  ui.Button({.name = UiPaths::Name(UiPaths::ALBUM_CLOSE),
             .parent = *popup.body,
             .label = "Close",
             .color = Palette::GREEN,
             .anchor = Anchor::BOTTOM,
             .size = {300.0f, 100.0f},
             .position = {0.0f, 50.0f},
             .onClick = [view] { view->HideView(); }});
  return view;
}

}  // namespace game
