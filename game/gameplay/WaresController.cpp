#include "game/gameplay/WaresController.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/BoardContext.h"
#include "game/gameplay/ShelfContainer.h"
#include "game/gameplay/ShelfController.h"

namespace game {

void WaresController::InitWares() {
  engine::Transform& t = GetTransform();
  if (t.ChildCount() == 0) {
    meshRenderer = Owner().GetComponent<engine::MeshRenderer>();
    Owner().AddComponent<engine::OutlineHighlight>();
  } else {
    meshTransform_ = &t.Child(0)->Owner();
    meshRenderer = meshTransform_->GetComponent<engine::MeshRenderer>();
  }
  currentState = STATE::IDLE;
}

void WaresController::SetShaded() {
  if (!meshRenderer) return;
  for (auto& m : meshRenderer->materials) m.SetColor(engine::Material::BASE_COLOR, SHADED_COLOR);
}

void WaresController::SetLit() {
  if (!meshRenderer) return;
  for (auto& m : meshRenderer->materials) m.SetColor(engine::Material::BASE_COLOR, LIT_COLOR);
}

void WaresController::SetDrawn(bool drawn) {
  if (meshRenderer) meshRenderer->enabled = drawn;
}

bool WaresController::IsDrawn() const { return meshRenderer && meshRenderer->enabled; }

void WaresController::ApplyDepthLook(int depth) {
  if (depth <= 0) {
    SetLit();
  } else {
    SetShaded();
  }
}

void WaresController::TakeFromShelf() {
  takenColumn_ = -1;
  ShelfController* shelf = shelfController.Get();
  if (!shelf || shelf->shelfSlotList.empty()) return;
  auto& front = shelf->shelfSlotList.front().waresInRowSlot;
  for (size_t i = 0; i < front.size(); ++i) {
    if (front[i] == this) {
      takenColumn_ = static_cast<int>(i);
      front[i].Reset();
      return;
    }
  }
}

void WaresController::PutBackInSlot() {
  ShelfController* shelf = shelfController.Get();
  if (!shelf || shelf->shelfSlotList.empty() || takenColumn_ < 0) return;
  auto& front = shelf->shelfSlotList.front().waresInRowSlot;
  if (takenColumn_ < static_cast<int>(front.size()))
    front[static_cast<size_t>(takenColumn_)] = this;
}

glm::vec3 WaresController::GetRestPosition() const {
  const GamePlaySetting& s = BoardContext::Instance()->Setting();
  return {(2.0f * static_cast<float>(colID) + 1.0f) * 0.5f * s.tileSizeX, 0.0f,
          -static_cast<float>(deptID) * s.tileSizeZ};
}

void WaresController::ReturnToRestPosition() {
  TrackMove(engine::TweenLocalMove(GetTransform(), GetRestPosition(), RETURN_SECONDS)
                .SetEase(engine::Ease::LINEAR));
}

void WaresController::MoveToSlot(ShelfController& shelf, int place) {
  if (shelf.container) GetTransform().SetParent(&shelf.container->GetTransform(), true);
  if (shelf.shelfSlotList.empty()) return;
  ShelfSlot& front = shelf.shelfSlotList.front();
  if (place < 0 || place >= static_cast<int>(front.waresInRowSlot.size())) return;
  front.waresInRowSlot[static_cast<size_t>(place)] = this;
  colID = place;
  deptID = 0;
  shelfController = &shelf;
  engine::GameObject* point = front.warePointList[static_cast<size_t>(place)].Get();
  if (!point) return;
  TrackMove(
      engine::TweenMove(GetTransform(), point->GetTransform().Position(), MOVE_TO_SLOT_SECONDS));
}

void WaresController::DestroyWares() { GetScene().Destroy(&Owner()); }

void WaresController::TrackMove(const engine::TweenHandle& move) {
  if (move_.Get() != move.Get()) move_.Kill();
  move_ = move;
}

void WaresController::SnapToLocal(const glm::vec3& localPosition) {
  StopMove();
  GetTransform().SetLocalPosition(localPosition);
}

void WaresController::StopMove() {
  move_.Kill();
  move_ = engine::TweenHandle();
}

}  // namespace game
