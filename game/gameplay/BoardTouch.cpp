#include "game/gameplay/BoardTouch.h"

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/TouchPick.h"
#include "game/gameplay/WaresController.h"

namespace game {

void BoardTouch::Update(float) {
  if (!takesInput || !takesInput()) {
    // The board stopped taking input under the finger (a pop-up, the time-out, the level's end):
    // the release will never come, so what it holds goes back now, as a refused drop does.
    if (currentSelectWares) ReturnSelected();
    HighlightDropShelf();
    return;
  }
  const engine::Input& input = *GetServices().input;
  if (input.WorldPointerDown() && !currentSelectWares) {
    if (TryPickWares()) {
      WaresController* picked = currentSelectWares.Get();
      dragDepth_ = picked->GetTransform().Position().z + DRAG_LIFT;
      picked->TakeFromShelf();
      // The finger owns the item now; a move still running would pull it away.
      picked->StopMove();
      picked->Lift();
      DragSelected();
      itemPicked.Emit(*picked);
    } else if (WaresController* refused = RefusedAt(input.PointerPosition())) {
      refused->Shake();
    }
  }
  if (input.WorldPointerHeld() && currentSelectWares) DragSelected();
  if (input.WorldPointerUp() && currentSelectWares) Release();
  HighlightDropShelf();
}

void BoardTouch::HighlightDropShelf() {
  ShelfController* target = nullptr;
  if (currentSelectWares) {
    ShelfController* under = RaycastShelf();
    if (under && under->AcceptsDrop()) target = under;
  }
  if (highlightedShelf_.Get() == target) return;
  if (ShelfController* old = highlightedShelf_.Get()) old->SetDropHighlight(false);
  highlightedShelf_ = target;
  if (target) target->SetDropHighlight(true);
}

WaresController* BoardTouch::PickAt(glm::vec2 screenPoint) const {
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera || !board) return nullptr;
  std::vector<engine::Handle<ShelfController>> shelves = board->shelfControllerList;
  shelves.insert(shelves.end(), board->singlePushControllerList.begin(),
                 board->singlePushControllerList.end());
  return TouchPick::FrontWaresAt(*camera, shelves, screenPoint,
                                 GetServices().metrics.pixelsPerPoint);
}

WaresController* BoardTouch::RefusedAt(glm::vec2 screenPoint) const {
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera || !board) return nullptr;
  std::vector<engine::Handle<ShelfController>> shelves = board->shelfControllerList;
  shelves.insert(shelves.end(), board->singlePushControllerList.begin(),
                 board->singlePushControllerList.end());
  return TouchPick::RefusedAt(*camera, shelves, screenPoint);
}

bool BoardTouch::TryPickWares() {
  WaresController* wares = PickAt(GetServices().input->PointerPosition());
  if (!wares) return false;
  currentSelectWares = wares;
  return true;
}

void BoardTouch::DragSelected() {
  WaresController* wares = currentSelectWares.Get();
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!wares || !camera) return;
  engine::Transform& t = wares->GetTransform();
  const glm::vec2 finger = GetServices().input->PointerPosition();
  touchScreenPoint_ = {finger.x, finger.y, camera->WorldToScreenPoint(t.Position()).z};
  touchWorldPoint_ = camera->ScreenToWorldPoint(touchScreenPoint_);
  const float tileY = setting ? setting->tileSizeY : 0.0f;
  // The item hangs half an item below the finger, so the finger never hides it.
  t.SetPosition({touchWorldPoint_.x, touchWorldPoint_.y - 0.5f * tileY, dragDepth_});
}

ShelfController* BoardTouch::RaycastShelf() const {
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(GetServices().input->PointerPosition());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(GetScene(), ray, RAY_LENGTH, shelfLayerMask, hit)) return nullptr;
  return hit.object->GetComponent<ShelfController>();
}

void BoardTouch::Release() {
  WaresController* wares = currentSelectWares.Get();
  if (ShelfController* shelf = RaycastShelf()) {
    releasedOverShelf.Emit(*shelf);
    if (!currentSelectWares) return;  // a listener took the item away
    if (shelf->type == ShelfController::ShelfType::TRIPLE) {
      const int place = shelf->FindNearestEmptySlot(wares->GetTransform().Position());
      if (place != -1) {
        dropAccepted.Emit(*shelf);
        engine::Handle<ShelfController> source = wares->shelfController;
        dropShelf_ = shelf;
        wares->MoveToSlot(*shelf, place);
        wares->Land(WaresController::MOVE_TO_SLOT_SECONDS);
        if (source) source->CheckShelf();
        currentSelectWares.Reset();
        if (dropShelf_ && dropShelf_.Get() != source.Get()) dropShelf_->CheckShelf();
        dropShelf_.Reset();
        return;
      }
    }
  }
  dropRefused.Emit(*wares);
  ReturnSelected();
}

void BoardTouch::ForgetSelection() {
  currentSelectWares.Reset();
  if (ShelfController* lit = highlightedShelf_.Get()) lit->SetDropHighlight(false);
  highlightedShelf_.Reset();
  dropShelf_.Reset();
}

void BoardTouch::ReturnSelected() {
  WaresController* wares = currentSelectWares.Get();
  currentSelectWares.Reset();
  if (!wares) return;
  wares->PutBackInSlot();
  wares->ReturnToRestPosition();
  wares->Settle(WaresController::RETURN_SECONDS);
}

}  // namespace game
