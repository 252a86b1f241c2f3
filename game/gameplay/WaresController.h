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

  engine::Handle<ShelfController> shelfController;
  int waresID = 0;
  int colID = 0;
  int deptID = 0;
  // Draws the item and holds its own material copies; switched off, the item is hidden.
  engine::Handle<engine::MeshRenderer> meshRenderer;
  STATE currentState = STATE::IDLE;

  void InitWares();
  void SetShaded();
  void SetLit();
  void SetDrawn(bool drawn);
  bool IsDrawn() const;
  // The depth look: lit in the front row, shaded behind.
  void ApplyDepthLook(int depth);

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
  engine::Handle<engine::GameObject> meshTransform_;  // the first child, when the mesh is there
  int takenColumn_ = -1;
  engine::TweenHandle move_;
};

}  // namespace game
