#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"

namespace game {

class ShelfController;

// One goods item on the board: which product it is, where it sits, whether it may be picked,
// and its looks and moves. It rests as a child of its shelf's container.
class WaresController : public engine::Component {
 public:
  enum class STATE { IDLE = 0, PROCESS = 1 };

  static constexpr glm::vec4 SHADED_COLOR{0.35f, 0.35f, 0.35f, 1.0f};
  static constexpr glm::vec4 LIT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float RETURN_SECONDS = 0.2f;
  static constexpr float MOVE_TO_SLOT_SECONDS = 0.1f;
  // Behind the front row an item also reads as out of reach: drawn smaller, a little further
  // back, greyer and darker than its shaded tint alone makes it.
  static constexpr float DEPTH_SCALE = 0.8f;
  static constexpr float DEPTH_SETBACK = 0.12f;  // world units, for goods whose mesh is a child
  static constexpr float DEPTH_SATURATION = 0.3f;
  static constexpr float DEPTH_BRIGHTNESS = 0.8f;

  engine::Handle<ShelfController> shelfController;
  int waresID = 0;
  int colID = 0;
  int deptID = 0;
  // Draws the item and holds its own material copies; switched off, the item is hidden.
  engine::Handle<engine::MeshRenderer> meshRenderer;
  STATE currentState = STATE::IDLE;

  void InitWares();
  // The tints alone; SetLit also takes the depth cues off (a front item, a hinted one).
  void SetShaded();
  void SetLit();
  void SetDrawn(bool drawn);
  bool IsDrawn() const;
  // The depth look: lit in the front row, shaded and cued behind.
  void ApplyDepthLook(int depth);
  bool IsDepthCued() const { return depthCued_; }

  void TakeFromShelf();
  void PutBackInSlot();
  glm::vec3 GetRestPosition() const;
  void ReturnToRestPosition();
  void MoveToSlot(ShelfController& shelf, int place);
  void DestroyWares();

  // An item has one move at a time: a new one, or a snap, ends the one still running, so two
  // animations never fight over the item's position.
  void TrackMove(const engine::TweenHandle& move);
  void SnapToLocal(const glm::vec3& localPosition);
  void StopMove();

 private:
  void SetDepthCues(bool cued);

  engine::Handle<engine::GameObject> meshTransform_;  // the first child, when the mesh is there
  // The drawn part's own pose, which the depth cues scale and move.
  glm::vec3 restMeshPosition_{0.0f};
  glm::vec3 restMeshScale_{1.0f};
  bool depthCued_ = false;
  int takenColumn_ = -1;
  engine::TweenHandle move_;
};

}  // namespace game
