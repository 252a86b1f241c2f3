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
  const engine::Transform& drawn = meshTransform_ ? meshTransform_->GetTransform() : t;
  restMeshPosition_ = drawn.LocalPosition();
  restMeshScale_ = drawn.LocalScale();
  depthCued_ = false;
  currentState = STATE::IDLE;
}

void WaresController::SetDepthCues(bool cued) {
  if (meshRenderer) {
    const glm::vec4 cue =
        cued ? glm::vec4(DEPTH_SATURATION, DEPTH_BRIGHTNESS, 1.0f, 1.0f) : glm::vec4(1.0f);
    for (auto& m : meshRenderer->materials) m.SetColor(engine::Material::DEPTH_CUE, cue);
  }
  if (cued == depthCued_) return;
  depthCued_ = cued;
  const float scale = cued ? DEPTH_SCALE : 1.0f;
  if (engine::GameObject* mesh = meshTransform_.Get()) {
    engine::Transform& m = mesh->GetTransform();
    m.SetLocalScale(restMeshScale_ * scale);
    m.SetLocalPosition(restMeshPosition_ + glm::vec3(0.0f, 0.0f, cued ? -DEPTH_SETBACK : 0.0f));
  } else {
    // The mesh is the item itself, whose position its moves own: only the size changes.
    GetTransform().SetLocalScale(restMeshScale_ * scale);
  }
}

void WaresController::SetShaded() {
  if (!meshRenderer) return;
  for (auto& m : meshRenderer->materials) m.SetColor(engine::Material::BASE_COLOR, SHADED_COLOR);
}

void WaresController::SetLit() {
  SetDepthCues(false);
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
    SetDepthCues(true);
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
