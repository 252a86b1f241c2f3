/*
 * Keeps a shelf's rows of goods together with the point objects that mark their places, and brings
 * rows forward as the front empties. BuildSlots creates the points; after goods change, CheckShelf
 * advances an empty front row or starts a clear when the front holds three alike, while a SINGLE
 * shelf just moves up one. A clear runs on tweens and ends in OnTripleMerged, which drops the row
 * and emits tripleCleared. Meanwhile the row's clearing mark keeps the other methods from removing
 * it, snapping its goods or making them idle.
 */
#include "game/gameplay/ShelfController.h"

#include <limits>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/BoardContext.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfContainer.h"
#include "game/gameplay/WaresController.h"

namespace game {
namespace {

// The context is used without a null test, so it must exist before a method that needs tile sizes
// runs.
const GamePlaySetting& Settings() { return BoardContext::Instance()->Setting(); }

glm::vec3 TriplePlace(int row, int col) {
  const GamePlaySetting& s = Settings();
  return {(2.0f * static_cast<float>(col) + 1.0f) * 0.5f * s.tileSizeX, 0.0f,
          -static_cast<float>(row) * s.tileSizeZ};
}

// A row whose list has no entries at all counts as empty too.
bool AllEmpty(const ShelfSlot& row) {
  for (const auto& entry : row.waresInRowSlot) {
    if (entry) return false;
  }
  return true;
}

}  // namespace

void ShelfController::ReadBoardSizes() {
  engine::Transform* first = GetTransform().Child(0);
  // Just the first child is looked at; without a ShelfContainer there, CreatePoint hangs the
  // points on the shelf itself.
  container = first ? first->Owner().GetComponent<ShelfContainer>() : nullptr;
  colSize = Settings().colSizeMax;
  BoardGenerator* board = BoardContext::Instance()->board.Get();
  // Without a board the depth is 0, and BuildSlots then makes no rows for a TRIPLE shelf.
  deptSize = board ? board->shelfDeepMax : 0;
}

engine::GameObject* ShelfController::CreatePoint(const std::string& name, const glm::vec3& local) {
  engine::Transform* parent = container ? &container->GetTransform() : &GetTransform();
  engine::GameObject* point = GetScene().CreateObject(name, parent);
  point->GetTransform().SetLocalPosition(local);
  return point;
}

void ShelfController::BuildSlots() {
  ReadBoardSizes();
  shelfSlotList.clear();
  if (type == ShelfType::TRIPLE) {
    for (int r = 0; r < deptSize; ++r) {
      ShelfSlot row;
      for (int c = 0; c < colSize; ++c) {
        const std::string name =
            POINT_PREFIX + std::to_string(r) + POINT_SEPARATOR + std::to_string(c);
        row.warePointList.push_back(CreatePoint(name, TriplePlace(r, c)));
      }
      shelfSlotList.push_back(std::move(row));
    }
    // The points themselves move when rows advance, so the front positions are kept apart for
    // LayOutRow to measure from.
    for (int c = 0; c < 3; ++c) frontPoints_[static_cast<size_t>(c)] = TriplePlace(0, c);
    return;
  }
  // Half a tile in, the same x as column 0 of a TRIPLE shelf.
  const float x = 0.5f * Settings().tileSizeX;
  for (int r = 0; r < SINGLE_ROWS; ++r) {
    ShelfSlot row;
    glm::vec3 local{x, 0.0f, -static_cast<float>(r) * Settings().tileSizeZ};
    row.warePointList.push_back(CreatePoint(POINT_PREFIX + std::to_string(r), local));
    shelfSlotList.push_back(std::move(row));
  }
}

void ShelfController::AddEmptyFrontRow() {
  if (type != ShelfType::TRIPLE) return;
  ReadBoardSizes();
  ShelfSlot row;
  for (int c = 0; c < colSize; ++c) {
    row.warePointList.push_back(
        CreatePoint(FRONT_POINT_PREFIX + std::to_string(c), TriplePlace(0, c)));
    // FindNearestEmptySlot counts places by this list, so a row without these empty handles would
    // take no drop.
    row.waresInRowSlot.emplace_back();
  }
  shelfSlotList.push_back(std::move(row));
}

void ShelfController::RemoveRow(size_t index) {
  if (index >= shelfSlotList.size()) return;
  // The points of a dropped row are no longer anyone's place.
  for (auto& point : shelfSlotList[index].warePointList) {
    if (point) GetScene().Destroy(point.Get());
  }
  // Later rows move one index forward here, so references into the list must not be used after
  // this call.
  shelfSlotList.erase(shelfSlotList.begin() + static_cast<long>(index));
}

void ShelfController::LayOutRow(ShelfSlot& row, int depth) {
  // Depth 1 puts a row one tile depth behind the front points, whatever position its points had
  // before.
  const float z = static_cast<float>(depth) * Settings().tileSizeZ;
  for (size_t k = 0; k < row.warePointList.size() && k < frontPoints_.size(); ++k) {
    if (row.warePointList[k]) {
      row.warePointList[k]->GetTransform().SetLocalPosition(frontPoints_[k] -
                                                            glm::vec3(0.0f, 0.0f, z));
    }
  }
  for (size_t k = 0; k < row.waresInRowSlot.size() && k < row.warePointList.size(); ++k) {
    WaresController* item = row.waresInRowSlot[k].Get();
    if (!item) continue;
    // Goods of a row being cleared are mid-slide; their clear moves them.
    if (!row.clearing && row.warePointList[k]) {
      item->SnapToLocal(row.warePointList[k]->GetTransform().LocalPosition());
    }
    item->deptID = depth;
    item->ApplyDepthLook(depth);
    item->SetDrawn(depth < 2);
  }
}

void ShelfController::CompactRows() {
  if (type != ShelfType::TRIPLE) return;
  // Goes from the back, so a removal does not shift the rows still to be visited. A clearing row
  // stays even if its goods are gone, because OnTripleMerged looks for its mark.
  for (size_t i = shelfSlotList.size(); i-- > 0;) {
    if (AllEmpty(shelfSlotList[i]) && !shelfSlotList[i].clearing) RemoveRow(i);
  }
  RelayoutRows();
  // A shelf left with no rows would have nowhere to drop an item, so it gets an empty front.
  if (shelfSlotList.empty()) AddEmptyFrontRow();
}

void ShelfController::RelayoutRows() {
  if (type != ShelfType::TRIPLE) return;
  for (size_t i = 0; i < shelfSlotList.size(); ++i) {
    LayOutRow(shelfSlotList[i], static_cast<int>(i));
  }
}

// Measures in world space and returns the column, or -1 when no front place is free. At equal
// distances the lower column wins, since a later one must be strictly nearer.
int ShelfController::FindNearestEmptySlot(const glm::vec3& position) const {
  if (shelfSlotList.empty()) return -1;
  const ShelfSlot& front = shelfSlotList.front();
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (size_t c = 0; c < front.waresInRowSlot.size() && c < front.warePointList.size(); ++c) {
    if (front.waresInRowSlot[c] || !front.warePointList[c]) continue;
    const float d = glm::distance(position, front.warePointList[c]->GetTransform().Position());
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(c);
    }
  }
  return best;
}

void ShelfController::AdvanceRows() {
  // The last row is kept even when empty, as it holds the places for the next drop.
  if (shelfSlotList.size() < 2) return;
  const float step = Settings().tileSizeZ;
  for (ShelfSlot& row : shelfSlotList) {
    for (size_t c = 0; c < row.warePointList.size(); ++c) {
      WaresController* item = c < row.waresInRowSlot.size() ? row.waresInRowSlot[c].Get() : nullptr;
      if (item) {
        // Busy until SetAllIdle runs, SETTLE_SECONDS after the advance began.
        item->currentState = WaresController::STATE::PROCESS;
        item->deptID -= 1;
        item->ApplyDepthLook(item->deptID);
        // An item at depth 2 becomes depth 1 and starts to show as it slides forward.
        item->SetDrawn(item->deptID < 2);
        item->TrackMove(
            engine::TweenLocalMoveAxis(item->GetTransform(), engine::Axis::Z, step, ADVANCE_SECONDS)
                .SetRelative()
                .SetEase(engine::Ease::LINEAR));
      }
      // The points jump at once while the goods slide after them, so a drop during the slide
      // already aims at the final places.
      if (engine::GameObject* point = row.warePointList[c].Get()) {
        engine::Transform& t = point->GetTransform();
        t.SetLocalPosition(t.LocalPosition() + glm::vec3(0.0f, 0.0f, step));
      }
    }
  }
  StartRoutine(SETTLE_SECONDS, [this] { SetAllIdle(); });
  // Removed after the loop, which still walks the list; row 1 then has index 0, matching the
  // depths lowered above.
  RemoveRow(0);
}

// Moves the column up one row without testing whether the front place is empty, so it should run
// once for each item taken. Unlike a TRIPLE shelf, which draws two rows, it draws just the front
// one.
void ShelfController::AdvanceSingleColumn() {
  const float step = Settings().tileSizeZ;
  for (ShelfSlot& row : shelfSlotList) {
    WaresController* item = row.waresInRowSlot.empty() ? nullptr : row.waresInRowSlot[0].Get();
    if (item) {
      item->deptID -= 1;
      item->ApplyDepthLook(item->deptID);
      item->SetDrawn(item->deptID <= 0);
      item->TrackMove(
          engine::TweenLocalMoveAxis(item->GetTransform(), engine::Axis::Z, step, ADVANCE_SECONDS)
              .SetRelative()
              .SetEase(engine::Ease::LINEAR));
    }
    if (!row.warePointList.empty() && row.warePointList[0]) {
      engine::Transform& t = row.warePointList[0]->GetTransform();
      t.SetLocalPosition(t.LocalPosition() + glm::vec3(0.0f, 0.0f, step));
    }
  }
  if (!shelfSlotList.empty()) RemoveRow(0);
}

// Runs some time after an advance, when a new clear may already have begun on this shelf.
void ShelfController::SetAllIdle() {
  for (ShelfSlot& row : shelfSlotList) {
    // A triple being cleared stays busy until it is gone, so it can never be picked mid-clear.
    if (row.clearing) continue;
    for (auto& entry : row.waresInRowSlot) {
      if (entry) entry->currentState = WaresController::STATE::IDLE;
    }
  }
}

// Gives null for a place out of range as well as for an empty one, so callers need a single test.
WaresController* ShelfController::FrontItem(int place) const {
  if (shelfSlotList.empty() || place < 0) return nullptr;
  const auto& front = shelfSlotList.front().waresInRowSlot;
  return place < static_cast<int>(front.size()) ? front[static_cast<size_t>(place)].Get() : nullptr;
}

bool ShelfController::IsClearing() const {
  for (const ShelfSlot& row : shelfSlotList) {
    if (row.clearing) return true;
  }
  return false;
}

void ShelfController::CheckShelf() {
  if (type == ShelfType::SINGLE) {
    if (!shelfSlotList.empty()) AdvanceSingleColumn();
    return;
  }
  // A clear under way must not be started again by another check.
  if (shelfSlotList.empty() || shelfSlotList.front().clearing) return;
  if (!FrontItem(0) && !FrontItem(1) && !FrontItem(2)) AdvanceRows();
  // Read after the advance, so three alike that have just come to the front clear in this same
  // call: IDs 4, 4, 4 clear, while 4, 4, 7 stay.
  WaresController* a = FrontItem(0);
  WaresController* b = FrontItem(1);
  WaresController* c = FrontItem(2);
  if (!a || !b || !c) return;
  if (a->waresID == b->waresID && b->waresID == c->waresID) ClearTriple();
}

void ShelfController::ClearTriple() {
  if (shelfSlotList.empty()) return;
  ShelfSlot& front = shelfSlotList.front();
  // All three are gathered before anything is marked, so a missing item leaves the row as it was.
  std::array<engine::Handle<WaresController>, 3> cleared;
  for (int k = 0; k < 3; ++k) {
    WaresController* item = FrontItem(k);
    if (!item) return;
    cleared[static_cast<size_t>(k)] = item;
  }
  front.clearing = true;
  for (auto& item : cleared) item->currentState = WaresController::STATE::PROCESS;

  // One tile width brings the outer goods, at 0.5 and 2.5 tiles, onto the middle one at 1.5.
  const float slide = Settings().tileSizeX;
  // The slides are not tracked as moves: nothing may cut a clear short.
  engine::TweenLocalMoveAxis(cleared[0]->GetTransform(), engine::Axis::X, slide,
                             CLEAR_SLIDE_SECONDS)
      .SetRelative()
      .SetDelay(CLEAR_DELAY)
      .SetEase(engine::Ease::LINEAR)
      .OnComplete([this, left = cleared[0]] { OnLeftItemCleared(left); });
  engine::TweenLocalMoveAxis(cleared[2]->GetTransform(), engine::Axis::X, -slide,
                             CLEAR_SLIDE_SECONDS)
      .SetRelative()
      .SetDelay(CLEAR_DELAY)
      .SetEase(engine::Ease::LINEAR)
      .OnComplete([this, cleared] { OnTripleMerged(cleared); });
}

void ShelfController::OnLeftItemCleared(const engine::Handle<WaresController>& left) {
  // The item may have gone during the slide; OnTripleMerged goes over the same handle and makes
  // the same test.
  if (!left) return;
  left->currentState = WaresController::STATE::IDLE;
  left->DestroyWares();
}

void ShelfController::OnTripleMerged(
    const std::array<engine::Handle<WaresController>, 3>& cleared) {
  // The cleared row is found by its mark, not by its index: it is the row this clear drops.
  size_t index = shelfSlotList.size();
  for (size_t i = 0; i < shelfSlotList.size(); ++i) {
    if (shelfSlotList[i].clearing) {
      index = i;
      break;
    }
  }
  // The middle place is preferred, then the middle item, then the shelf itself. This is read
  // before the goods are destroyed and the row's points are moved or removed.
  glm::vec3 p = cleared[1] ? cleared[1]->GetTransform().Position() : GetTransform().Position();
  if (index < shelfSlotList.size() && shelfSlotList[index].warePointList.size() > 1 &&
      shelfSlotList[index].warePointList[1]) {
    p = shelfSlotList[index].warePointList[1]->GetTransform().Position();
  }
  for (auto& item : cleared) {
    if (!item) continue;
    item->currentState = WaresController::STATE::IDLE;
    item->DestroyWares();
  }
  if (index < shelfSlotList.size()) {
    // Unmarked before the advance: when this is the only row, AdvanceRows leaves it in place, and
    // a mark still set would make CheckShelf return early from then on.
    shelfSlotList[index].clearing = false;
    if (index == 0) {
      // A front row lets those behind slide forward; a row further back is just removed and the
      // rest snap into place.
      AdvanceRows();
    } else {
      RemoveRow(index);
      RelayoutRows();
    }
  }

  // Emitted last, so listeners find the shelf with its rows already updated.
  BoardContext::Instance()->events.tripleCleared.Emit(p);
}

bool ShelfController::AcceptsDrop() const {
  // As a release decides: any free front place will do, the nearest is chosen then.
  return type == ShelfType::TRIPLE && FindNearestEmptySlot(glm::vec3(0.0f)) != -1;
}

// The outline component is added the first time the shelf lights up and reused afterwards; turning
// off a shelf that was never lit adds nothing. The alpha of DROP_GLOW carries the outline's width,
// so the colour gets an alpha of 1.
void ShelfController::SetDropHighlight(bool on) {
  auto* glow = Owner().GetComponent<engine::OutlineHighlight>();
  if (!glow) {
    if (!on) return;
    glow = Owner().AddComponent<engine::OutlineHighlight>();
    glow->color = {DROP_GLOW.r, DROP_GLOW.g, DROP_GLOW.b, 1.0f};
    glow->width = DROP_GLOW.a;
  }
  glow->highlighted = on;
}

bool ShelfController::IsDropHighlighted() const {
  const auto* glow = Owner().GetComponent<engine::OutlineHighlight>();
  return glow && glow->highlighted;
}

}  // namespace game
