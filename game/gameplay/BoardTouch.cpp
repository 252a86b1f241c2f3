#include "game/gameplay/BoardTouch.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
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
      // A landing item picked again rises from where it is now.
      WaresController* landing = airborne_.Get();
      if (landing != picked) {
        if (landing) landing->SetOffGround(false);
        groundDepth_ = picked->GetTransform().Position().z;
      }
      lift_ =
          glm::clamp((picked->GetTransform().Position().z - groundDepth_) / DRAG_LIFT, 0.0f, 1.0f);
      airborne_ = picked;
      picked->TakeFromShelf();
      // The finger owns the item now; a move still running would pull it away.
      picked->StopMove();
      picked->Lift();
      picked->SetOffGround(true);
      // Up in the frame the tween steps, not a frame later under the finger.
      TweenLift(1.0f, LIFT_SECONDS, engine::Ease::OUT_QUAD, [this] { DragSelected(); });
      DragSelected();
      itemPicked.Emit(*picked);
    } else if (WaresController* refused = RefusedAt(input.PointerPosition())) {
      refused->Shake();
    }
  }
  if (input.WorldPointerHeld() && currentSelectWares) DragSelected();
  if (input.WorldPointerUp() && currentSelectWares) Release();
  HighlightDropShelf();
  if (currentSelectWares) CastShadow();
}

void BoardTouch::CastShadow() {
  engine::BlobShadow* shadow = heldShadow.Get();
  if (!shadow) return;
  const WaresController* item = airborne_.Get();
  const auto* box = item ? item->Owner().GetComponent<engine::BoxCollider>() : nullptr;
  shadow->enabled = box != nullptr && item->IsDrawn();
  if (!shadow->enabled) return;
  // The shadow has the item's outline, taken from the box a press finds it by.
  const engine::Transform& t = item->GetTransform();
  const glm::vec3 middle = t.TransformPoint(box->center);
  const glm::vec3 extent = glm::abs(box->size * t.LossyScale());
  const float lift = glm::clamp((t.Position().z - groundDepth_) / DRAG_LIFT, 0.0f, 1.0f);
  // Further from the board, the shadow lies lower, wider and paler, as under a light above;
  // it stays behind the item's back, and in front of the shelf it was picked from.
  const glm::vec2 tile = setting ? glm::vec2(setting->tileSizeX, setting->tileSizeY) : glm::vec2(1);
  const glm::vec2 drift = tile * SHADOW_DRIFT * lift;
  const float depth = std::min(groundDepth_ + SHADOW_DEPTH, middle.z - 0.5f * extent.z);
  shadow->GetTransform().SetPosition({middle.x + drift.x, middle.y + drift.y, depth});
  shadow->size = SHADOW_SIZE * glm::vec2(extent) * (1.0f + SHADOW_SPREAD * lift);
  shadow->strength = SHADOW_STRENGTH * (1.0f - SHADOW_FADE * lift);
}

void BoardTouch::FollowDown(float seconds) {
  // Stepped after the item's own move, made just before it, so the shadow keeps to the item
  // frame by frame and goes in the frame it lands.
  TweenLift(0.0f, seconds, engine::Ease::LINEAR, [this] { CastShadow(); }).OnComplete([this] {
    Touchdown();
  });
}

engine::TweenHandle& BoardTouch::TweenLift(float to, float seconds, engine::Ease ease,
                                           std::function<void()> step) {
  rise_.Kill();
  rise_ = engine::TweenFloat(
              GetScene(), [this] { return lift_; },
              [this, step = std::move(step)](float v) {
                lift_ = v;
                step();
              },
              to, seconds)
              .SetEase(ease)
              .SetTarget(&Owner());
  return rise_;
}

void BoardTouch::Touchdown() {
  if (WaresController* item = airborne_.Get()) item->SetOffGround(false);
  airborne_.Reset();
  lift_ = 0.0f;
  CastShadow();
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
  t.SetPosition(
      {touchWorldPoint_.x, touchWorldPoint_.y - 0.5f * tileY, groundDepth_ + DRAG_LIFT * lift_});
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
        FollowDown(WaresController::MOVE_TO_SLOT_SECONDS);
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
  rise_.Kill();
  Touchdown();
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
  FollowDown(WaresController::RETURN_SECONDS);
  wares->Settle(WaresController::RETURN_SECONDS);
}

}  // namespace game
