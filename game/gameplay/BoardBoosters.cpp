/*
 * Takes one matching triple off the board, or reorders the rows of its shelves, and announces the
 * result through signals. A hint has two phases: ApplyHint picks three goods, detaches them and
 * starts their flight at once, and a delayed routine destroys them and reports where the effect
 * plays. PlanHintFlight only works out the targets, from the camera, the free screen area and the
 * goods' sizes. The shuffle changes a shelf's row list first and then has the shelf lay itself out
 * again.
 */
#include "game/gameplay/BoardBoosters.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/HintItem.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"

namespace game {

using engine::Concat;

// Only one product is tried: the id of the first idle item in a front row, in shelf order. The
// board stays untouched until all three goods are known, so a failed search changes nothing and
// raises no signal.
void BoardBoosters::ApplyHint() {
  if (!board) return;
  const auto& shelfControllerList = board->shelfControllerList;
  auto usable = [](const WaresController* w) {
    return w && w->currentState == WaresController::STATE::IDLE;
  };
  std::vector<HintItem> found;
  for (size_t s = 0; s < shelfControllerList.size() && found.empty(); ++s) {
    ShelfController* shelf = shelfControllerList[s].Get();
    if (!shelf || shelf->shelfSlotList.empty()) continue;
    const auto& front = shelf->shelfSlotList.front().waresInRowSlot;
    for (size_t e = 0; e < front.size(); ++e) {
      if (!usable(front[e].Get())) continue;
      found.push_back({front[e], static_cast<int>(s), 0, static_cast<int>(e)});
      break;
    }
  }
  if (!found.empty()) {
    const int id = found.front().waresController->waresID;
    // The scan starts again at the first shelf and goes through all rows, so goods in back rows
    // count too. It meets the item already found once more, and the held check keeps that one from
    // counting twice.
    for (size_t s = 0; s < shelfControllerList.size() && found.size() < 3; ++s) {
      ShelfController* shelf = shelfControllerList[s].Get();
      if (!shelf) continue;
      for (size_t r = 0; r < shelf->shelfSlotList.size() && found.size() < 3; ++r) {
        const auto& row = shelf->shelfSlotList[r].waresInRowSlot;
        for (size_t e = 0; e < row.size() && found.size() < 3; ++e) {
          WaresController* w = row[e].Get();
          if (!usable(w) || w->waresID != id) continue;
          bool held = false;
          for (const HintItem& h : found) held = held || h.waresController.Get() == w;
          if (!held) {
            found.push_back(
                {row[e], static_cast<int>(s), static_cast<int>(r), static_cast<int>(e)});
          }
        }
      }
    }
  }
  if (found.size() < 3) {
    engine::Log::Info(Concat("hint: found ", found.size(), " of three matching goods"));
    if (!board->singlePushControllerList.empty()) {
      engine::Log::Info("hint: goods on SINGLE shelves are not searched");
    }
    return;
  }

  const HintFlight flight = PlanHintFlight(found);
  std::vector<engine::Handle<WaresController>> flying;
  // The stored indices are right only while no row moves, so all three places are emptied first
  // and the shelves compact their rows after this loop.
  for (size_t k = 0; k < found.size(); ++k) {
    WaresController* w = found[k].waresController.Get();
    w->SetDrawn(true);
    w->SetLit();
    ShelfController* shelf = shelfControllerList[static_cast<size_t>(found[k].shelfIndex)].Get();
    shelf->shelfSlotList[static_cast<size_t>(found[k].slotIndex)]
        .waresInRowSlot[static_cast<size_t>(found[k].elementIndex)]
        .Reset();
    // Off the board: it can be neither picked nor hit on its way past the camera.
    w->shelfController.Reset();
    w->currentState = WaresController::STATE::PROCESS;
    if (auto* collider = w->Owner().GetComponent<engine::BoxCollider>()) collider->enabled = false;
    w->TrackMove(engine::TweenMove(w->GetTransform(), flight.targets[k],
                                   Motion::Of(motion).Flight(HINT_FLIGHT_SECONDS))
                     .SetEase(engine::Ease::IN_QUAD));
    flying.emplace_back(w);
  }
  const glm::vec3 effectPoint = flight.effectPoint;
  // The goods are kept as handles because one may be gone before the delay ends. Cancelling the
  // routine skips both their destruction and hintLanded.
  StartRoutine(HINT_SECONDS, [this, flying, effectPoint] {
    for (const auto& w : flying) {
      if (w) w->DestroyWares();
    }
    hintLanded.Emit(effectPoint);
  });
  for (const HintItem& h : found) {
    if (ShelfController* shelf = shelfControllerList[static_cast<size_t>(h.shelfIndex)].Get()) {
      shelf->CompactRows();
    }
  }
  // Raised within the same call, so the triple counts while its goods are still flying.
  hintCleared.Emit();
}

HintFlight BoardBoosters::PlanHintFlight(const std::vector<HintItem>& found) const {
  const float tileX = setting ? setting->tileSizeX : 0.0f;
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera || !hintArea) {
    return HintFlight::At(tileX, HintFlight::PREFERRED_Y, HintFlight::PREFERRED_Z);
  }
  // An item without a collider keeps an all-zero box and is planned as a point.
  std::array<HintFlight::Box, HintFlight::COUNT> boxes{};
  for (size_t k = 0; k < boxes.size() && k < found.size(); ++k) {
    const WaresController* w = found[k].waresController.Get();
    const auto* collider = w ? w->Owner().GetComponent<engine::BoxCollider>() : nullptr;
    if (!collider) continue;
    // The pick box is the item's drawn size; its corners as they stand in the world now.
    const engine::Transform& t = w->GetTransform();
    const glm::vec3 half = 0.5f * collider->size;
    // The three bits of c pick the sides: c = 5 gives +x, -y, +z. Subtracting the item's position
    // leaves offsets that fit any target point.
    for (size_t c = 0; c < boxes[k].size(); ++c) {
      const glm::vec3 sign{(c & 1) ? 1.0f : -1.0f, (c & 2) ? 1.0f : -1.0f, (c & 4) ? 1.0f : -1.0f};
      boxes[k][c] = t.TransformPoint(collider->center + sign * half) - t.Position();
    }
  }
  const std::array<glm::vec3, 4> corners = hintArea->WorldCorners();
  const engine::UiRect area{corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y};
  return HintFlight::Plan(*camera, area, tileX, boxes);
}

void BoardBoosters::ShuffleBoard() {
  if (!board) return;
  for (auto& handle : board->shelfControllerList) {
    if (ShelfController* shelf = handle.Get()) ShuffleShelfRows(*shelf);
  }
  boardShuffled.Emit();
}

void BoardBoosters::ShuffleShelfRows(ShelfController& shelf) {
  engine::Random& random = *GetServices().random;
  auto& rows = shelf.shelfSlotList;
  // A row whose triple is being cleared keeps the front, so its clear drops it and no other.
  const size_t kept = !rows.empty() && rows.front().clearing ? 1 : 0;
  std::vector<ShelfSlot> scratch;
  // The row count falls as m rises, so the loop ends after half the movable rows, rounded up: with
  // 4 it draws at m = 0 and m = 1, then stops with 2 left. The drawn rows go behind those that
  // stayed, in the order drawn.
  for (size_t m = 0; m < rows.size() - kept; ++m) {
    const int pool = static_cast<int>(rows.size() - kept);
    const size_t k = kept + static_cast<size_t>(random.Range(0, pool));
    scratch.push_back(std::move(rows[k]));
    rows.erase(rows.begin() + static_cast<long>(k));
  }
  for (auto& row : scratch) rows.push_back(std::move(row));
  // The old depths are noted before RelayoutRows, because the comparison below needs them next to
  // the new ones.
  std::vector<std::pair<WaresController*, int>> depths;
  for (const ShelfSlot& row : rows) {
    for (const auto& item : row.waresInRowSlot) {
      if (item) depths.emplace_back(item.Get(), item->deptID);
    }
  }
  shelf.RelayoutRows();
  // The goods snap to their new rows at once; those that changed rows pop so the change shows.
  for (const auto& [item, depth] : depths) {
    if (item->deptID != depth) item->Pop();
  }
}

}  // namespace game
