/*
 * Runs one item's drawn look, its place in a shelf row and its moves. Two tweens work side by
 * side: move_ owns the item's position, while feel_ drives the scale and wobble that
 * ApplyDrawnPose combines with the rest pose and the depth cue. InitWares has to come first, since
 * it finds the drawn part and records that rest pose. A drag goes through TakeFromShelf, then
 * either PutBackInSlot for the old place or MoveToSlot for a new one.
 */
#include "game/gameplay/WaresController.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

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
  // The pose found here is the base of later drawn poses, so the part must stand at its plain size
  // and place when InitWares runs.
  restMeshPosition_ = drawn.LocalPosition();
  restMeshScale_ = drawn.LocalScale();
  SetOffGround(false);
  feel_.Kill();
  feelScale_ = glm::vec3(1.0f);
  shakeDegrees_ = 0.0f;
  wobbling_ = false;
  depthCued_ = false;
  currentState = STATE::IDLE;
}

// The material colour is written on each call, but the pose only when the cue changes, so repeated
// calls with the same value don't touch the transform.
void WaresController::SetDepthCues(bool cued) {
  if (meshRenderer) {
    const glm::vec4 cue =
        cued ? glm::vec4(DEPTH_SATURATION, DEPTH_BRIGHTNESS, 1.0f, 1.0f) : glm::vec4(1.0f);
    for (auto& m : meshRenderer->materials) m.SetColor(engine::Material::DEPTH_CUE, cue);
  }
  if (cued == depthCued_) return;
  depthCued_ = cued;
  ApplyDrawnPose();
}

void WaresController::ApplyDrawnPose() {
  // The factors multiply, so cue and feel can change independently: a cued item at feel 1.15 is
  // drawn at 0.8 * 1.15 = 0.92 of its rest size.
  const glm::vec3 scale = restMeshScale_ * (depthCued_ ? DEPTH_SCALE : 1.0f) * feelScale_;
  const glm::quat wobble = glm::angleAxis(glm::radians(shakeDegrees_), glm::vec3(0.0f, 0.0f, 1.0f));
  if (engine::GameObject* mesh = meshTransform_.Get()) {
    engine::Transform& m = mesh->GetTransform();
    m.SetLocalScale(scale);
    m.SetLocalPosition(restMeshPosition_ +
                       glm::vec3(0.0f, 0.0f, depthCued_ ? -DEPTH_SETBACK : 0.0f));
    if (wobbling_) m.SetLocalRotation(shakeBase_ * wobble);
  } else {
    // The mesh is the item itself, whose position its moves own: only size and turn change.
    GetTransform().SetLocalScale(scale);
    if (wobbling_) GetTransform().SetLocalRotation(shakeBase_ * wobble);
  }
}

glm::vec3 WaresController::RestTransformPoint(const glm::vec3& local) const {
  const engine::Transform& t = GetTransform();
  // With a child mesh the feel never reaches the root, so the root's transform already gives the
  // resting point.
  if (meshTransform_ || (feelScale_ == glm::vec3(1.0f) && shakeDegrees_ == 0.0f)) {
    return t.TransformPoint(local);
  }
  // The root is drawn scaled by the feel, then turned by the wobble: undo both on the point.
  const glm::vec3 rest = restMeshScale_ * (depthCued_ ? DEPTH_SCALE : 1.0f);
  const glm::quat wobble = glm::angleAxis(glm::radians(shakeDegrees_), glm::vec3(0.0f, 0.0f, 1.0f));
  // The transform scales first and turns second, so the turn is undone before the division by
  // scale. At feel 1.15 without wobble, a local x of 1 becomes about 0.87, which the transform
  // brings back to its resting place.
  return t.TransformPoint((glm::inverse(wobble) * (rest * local)) / (rest * feelScale_));
}

namespace {

float EaseOut(float p) { return 1.0f - (1.0f - p) * (1.0f - p); }

// Past the end and back: 1 at p = 1, about 10 % over on the way.
float EaseOutBack(float p) {
  constexpr float OVERSHOOT = 1.70158f;
  // q runs from -1 to 0, so the result starts at 1 - 2.70158 + 1.70158 = 0.
  const float q = p - 1.0f;
  return 1.0f + (OVERSHOOT + 1.0f) * q * q * q + OVERSHOOT * q * q;
}

}  // namespace

// One feel runs at a time. The pose function sets feelScale_ or shakeDegrees_, and the tween's
// setter then draws the result.
void WaresController::PlayFeel(float seconds, float delay, std::function<void(float)> pose) {
  feel_.Kill();
  if (wobbling_) {
    shakeDegrees_ = 0.0f;
    // Must come before wobbling_ is cleared, as ApplyDrawnPose writes the rotation only while it
    // is set; otherwise an interrupted shake would leave the item tilted.
    ApplyDrawnPose();
    wobbling_ = false;
  }
  feelProgress_ = 0.0f;
  feel_ = engine::TweenFloat(
              GetScene(), [this] { return feelProgress_; },
              [this, pose = std::move(pose)](float p) {
                feelProgress_ = p;
                pose(p);
                ApplyDrawnPose();
              },
              1.0f, seconds)
              .SetEase(engine::Ease::LINEAR)
              .SetDelay(delay)
              .SetTarget(&Owner());
}

void WaresController::Lift() {
  // Starting from the current scale lets a lift that interrupts another feel go on without a jump.
  PlayFeel(LIFT_SECONDS, 0.0f, [this, from = feelScale_](float p) {
    feelScale_ = glm::mix(from, glm::vec3(HELD_SCALE), EaseOut(p));
  });
}

Motion WaresController::FeelMotion() { return Motion::Of(BoardContext::Instance()->motion); }

void WaresController::Land(float delay) {
  // A third of the time pressing down, the rest springing back to the resting size; with
  // motion reduced only the settling back.
  constexpr float SQUASH_PART = 0.3f;
  const bool squash = FeelMotion().Bounces();
  PlayFeel(LAND_SECONDS, delay, [this, from = feelScale_, squash](float p) {
    if (!squash) {
      feelScale_ = glm::mix(from, glm::vec3(1.0f), EaseOut(p));
      return;
    }
    // Both parts give LAND_SQUASH at p = 0.3, so the curve has no break there. Of the 0.18
    // seconds, the press takes 0.054.
    feelScale_ = p < SQUASH_PART ? glm::mix(from, LAND_SQUASH, p / SQUASH_PART)
                                 : glm::mix(LAND_SQUASH, glm::vec3(1.0f),
                                            EaseOut((p - SQUASH_PART) / (1.0f - SQUASH_PART)));
  });
}

void WaresController::Settle(float seconds) {
  PlayFeel(seconds, 0.0f,
           [this, from = feelScale_](float p) { feelScale_ = glm::mix(from, glm::vec3(1.0f), p); });
}

void WaresController::Pop() {
  if (!FeelMotion().Bounces()) {
    Settle(POP_SECONDS);
    return;
  }
  PlayFeel(POP_SECONDS, 0.0f, [this](float p) {
    // Covers the 0.45 from 0.55 up to 1, so the ten percent overshoot peaks near 1.045.
    feelScale_ = glm::vec3(glm::mix(POP_START_SCALE, 1.0f, EaseOutBack(p)));
  });
  // Small from this frame on, not a frame later when the tween starts.
  feelScale_ = glm::vec3(POP_START_SCALE);
  ApplyDrawnPose();
}

void WaresController::Shake() {
  if (!FeelMotion().Shakes()) return;
  constexpr float SWINGS = 3.0f;
  PlayFeel(SHAKE_SECONDS, 0.0f, [this](float p) {
    // Three full swings that fade linearly: the first peak, at p = 1/12, is 9 * 11/12 = 8.25
    // degrees.
    shakeDegrees_ =
        p >= 1.0f ? 0.0f
                  : SHAKE_DEGREES * (1.0f - p) * std::sin(p * SWINGS * 2.0f * glm::pi<float>());
    if (p >= 1.0f) {
      ApplyDrawnPose();
      wobbling_ = false;
    }
  });
  const engine::Transform& drawn = meshTransform_ ? meshTransform_->GetTransform() : GetTransform();
  // Read after PlayFeel, which has straightened any shake still running; read earlier, the base
  // could take in a tilt and the item would drift with repeated shakes.
  shakeBase_ = drawn.LocalRotation();
  wobbling_ = true;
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

void WaresController::SetOffGround(bool off) {
  if (meshRenderer) meshRenderer->contactShadow = !off;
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

// Empties the item's front place and remembers its column. An item not found in the front row
// leaves takenColumn_ at -1, which makes PutBackInSlot do nothing.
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

// takenColumn_ counts places in the shelf the item was taken from, so this belongs before any
// MoveToSlot that changes shelfController.
void WaresController::PutBackInSlot() {
  ShelfController* shelf = shelfController.Get();
  if (!shelf || shelf->shelfSlotList.empty() || takenColumn_ < 0) return;
  auto& front = shelf->shelfSlotList.front().waresInRowSlot;
  if (takenColumn_ < static_cast<int>(front.size()))
    front[static_cast<size_t>(takenColumn_)] = this;
}

glm::vec3 WaresController::GetRestPosition() const {
  const GamePlaySetting& s = BoardContext::Instance()->Setting();
  // Half a tile reaches the column's centre: column 0 rests at 0.5 tile widths, column 1 at 1.5.
  // Deeper rows lie towards negative z.
  return {(2.0f * static_cast<float>(colID) + 1.0f) * 0.5f * s.tileSizeX, 0.0f,
          -static_cast<float>(deptID) * s.tileSizeZ};
}

void WaresController::ReturnToRestPosition() {
  TrackMove(engine::TweenLocalMove(GetTransform(), GetRestPosition(), RETURN_SECONDS)
                .SetEase(engine::Ease::LINEAR));
}

// The old shelf's entry is not cleared here; TakeFromShelf does that. With no rows or a place out
// of range, the parent may have changed but the slot, ids and shelfController stay as they were.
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
  // Without a point the item still holds the place, but no move starts.
  if (!point) return;
  TrackMove(
      engine::TweenMove(GetTransform(), point->GetTransform().Position(), MOVE_TO_SLOT_SECONDS));
}

void WaresController::DestroyWares() { GetScene().Destroy(&Owner()); }

void WaresController::TrackMove(const engine::TweenHandle& move) {
  // Tracking the tween already held must not kill it.
  if (move_.Get() != move.Get()) move_.Kill();
  move_ = move;
}

void WaresController::SnapToLocal(const glm::vec3& localPosition) {
  // Stopped first, or the running move would overwrite the snapped position.
  StopMove();
  GetTransform().SetLocalPosition(localPosition);
}

void WaresController::StopMove() {
  move_.Kill();
  move_ = engine::TweenHandle();
}

}  // namespace game
