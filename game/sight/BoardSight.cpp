/*
 * Turns the live board into a plain snapshot of what is drawn and reachable, and offers cheaper
 * scans of the same shelves. Look walks both shelf lists and has See fill each front place, which
 * in turn uses Centre to aim at the item. Signature, ProductCounts and TripleShowing read the
 * board directly and need no camera. Nothing is kept between calls, so a snapshot describes only
 * the moment it was taken.
 */
#include "game/sight/BoardSight.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/BoardTouch.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"

namespace bot {
namespace {

// The collider's centre is in local space, so it goes through the transform; without a collider
// the object's own origin is used.
glm::vec3 Centre(const game::WaresController& item) {
  const engine::Transform& t = item.GetTransform();
  const auto* box = item.Owner().GetComponent<engine::BoxCollider>();
  return t.TransformPoint(box ? box->center : glm::vec3(0.0f));
}

SeenPlace See(engine::Runtime& runtime, const engine::Camera& camera, const game::ShelfSlot& row,
              size_t c) {
  SeenPlace place;
  // A row may hold fewer entries than the shelf has places; a missing entry counts as empty.
  game::WaresController* item =
      c < row.waresInRowSlot.size() ? row.waresInRowSlot[c].Get() : nullptr;
  if (c < row.warePointList.size() && row.warePointList[c]) {
    place.place = row.warePointList[c]->GetTransform().Position();
  }
  place.world = place.place;
  // An item that is present but not drawn leaves product at 0, just like an empty place.
  if (item && item->IsDrawn()) {
    place.product = item->waresID;
    place.item = item;
    place.world = Centre(*item);
  }
  const glm::vec3 screen = camera.WorldToScreenPoint(place.world);
  place.screen = {screen.x, screen.y};
  const engine::Screen& size = runtime.GetServices().screen;
  // The far edges are exclusive: on a screen 1080 wide, x = 1079.5 is inside and x = 1080 is not.
  const bool onScreen = screen.z > 0.0f && screen.x >= 0.0f && screen.y >= 0.0f &&
                        screen.x < static_cast<float>(size.width) &&
                        screen.y < static_cast<float>(size.height);
  // The interface is asked only about points on the screen; a hit there means the place is
  // covered.
  place.touchable = onScreen && !runtime.Events().HitTest(runtime.GetScene(), place.screen);
  return place;
}

}  // namespace

BoardSight BoardSight::Look(engine::Runtime& runtime, const game::BoardGenerator& board) {
  BoardSight sight;
  const engine::Camera* camera = engine::Camera::Main(runtime.GetScene());
  if (!camera) return sight;
  for (const auto* list : {&board.shelfControllerList, &board.singlePushControllerList}) {
    for (const auto& handle : *list) {
      game::ShelfController* shelf = handle.Get();
      // Dead handles are skipped, so an index into shelves need not match an index into the
      // board's lists. Moves use the former.
      if (!shelf) continue;
      SeenShelf seen;
      seen.shelf = shelf;
      seen.triple = shelf->type == game::ShelfController::ShelfType::TRIPLE;
      // A shelf without rows is still recorded, with an empty front, so every live shelf has its
      // entry.
      if (!shelf->shelfSlotList.empty()) {
        const game::ShelfSlot& front = shelf->shelfSlotList.front();
        const size_t places = seen.triple ? 3 : 1;
        for (size_t c = 0; c < places; ++c) seen.front.push_back(See(runtime, *camera, front, c));
      }
      if (seen.triple && shelf->shelfSlotList.size() > 1) {
        const game::ShelfSlot& back = shelf->shelfSlotList[1];
        for (size_t c = 0; c < 3 && c < back.waresInRowSlot.size(); ++c) {
          game::WaresController* item = back.waresInRowSlot[c].Get();
          if (item && item->IsDrawn()) {
            seen.back[c] = item->waresID;
            seen.hasBack = true;
          }
        }
      }
      if (seen.triple && seen.front.size() == 3) {
        const int p = seen.front[0].product;
        // Three empty places are equal too, hence the test against 0.
        seen.clearing = p != 0 && seen.front[1].product == p && seen.front[2].product == p;
      }
      sight.shelves.push_back(std::move(seen));
    }
  }
  return sight;
}

double BoardSight::Signature(const game::BoardGenerator& board) {
  double sum = 0.0;
  int drawn = 0;
  for (const auto* list : {&board.shelfControllerList, &board.singlePushControllerList}) {
    for (const auto& handle : *list) {
      if (!handle) continue;
      for (const game::ShelfSlot& row : handle->shelfSlotList) {
        for (const auto& entry : row.waresInRowSlot) {
          if (!entry || !entry->IsDrawn()) continue;
          const glm::vec3 p = entry->GetTransform().Position();
          // Each axis has its own weight, so trading one for another still shows: going from
          // (1,0,0) to (0,1,0) turns 1.3 into 1.7.
          sum += p.x * 1.3 + p.y * 1.7 + p.z * 2.9 + entry->waresID;
          ++drawn;
        }
      }
    }
  }
  return sum + drawn * 1000.0;
}

std::map<int, int> BoardSight::ProductCounts(const game::BoardGenerator& board) {
  std::map<int, int> counts;
  for (const auto* list : {&board.shelfControllerList, &board.singlePushControllerList}) {
    for (const auto& handle : *list) {
      if (!handle) continue;
      for (const game::ShelfSlot& row : handle->shelfSlotList) {
        for (const auto& entry : row.waresInRowSlot) {
          if (entry) ++counts[entry->waresID];
        }
      }
    }
  }
  // One in the player's hand still belongs to the board.
  if (board.touch && board.touch->currentSelectWares)
    ++counts[board.touch->currentSelectWares->waresID];
  return counts;
}

bool BoardSight::TripleShowing(const game::BoardGenerator& board) {
  for (const auto& handle : board.shelfControllerList) {
    if (!handle || handle->shelfSlotList.empty()) continue;
    const auto& front = handle->shelfSlotList.front().waresInRowSlot;
    // All three entries must exist before their ids are compared; a gap rules the shelf out.
    if (front.size() < 3 || !front[0] || !front[1] || !front[2]) continue;
    if (front[0]->waresID == front[1]->waresID && front[1]->waresID == front[2]->waresID) {
      return true;
    }
  }
  return false;
}

}  // namespace bot
