#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/gameplay/Motion.h"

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
  // The touch's feel, drawn on top of the resting pose and never moving the item itself: a
  // held item grows, a landing one squashes and settles, a refused one shakes.
  static constexpr float HELD_SCALE = 1.15f;
  static constexpr float LIFT_SECONDS = 0.1f;
  static constexpr float LAND_SECONDS = 0.18f;
  static constexpr glm::vec3 LAND_SQUASH{1.12f, 0.85f, 1.12f};
  static constexpr float SHAKE_SECONDS = 0.25f;
  static constexpr float SHAKE_DEGREES = 9.0f;
  static constexpr float POP_START_SCALE = 0.55f;
  static constexpr float POP_SECONDS = 0.3f;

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
  // Held off the ground, its own contact shadow goes: the board shows where it casts one.
  void SetOffGround(bool off);
  bool IsOffGround() const { return meshRenderer && !meshRenderer->contactShadow; }

  // Grown to HELD_SCALE while the finger holds it.
  void Lift();
  // Squash and settle back to the resting size, after a drop.
  void Land(float delay = 0.0f);
  // Back to the resting size over `seconds` (a refused drop on its way back).
  void Settle(float seconds);
  // Grows from small to its resting size, overshooting a little: it arrived where it is.
  void Pop();
  // A short wobble: this item may not be taken now.
  void Shake();
  // The drawn part's size relative to its resting pose (1 at rest) and its wobble, degrees.
  glm::vec3 FeelScale() const { return feelScale_; }
  float ShakeDegrees() const { return shakeDegrees_; }
  // A point of the item's own space in the world as it rests, ignoring the feel, so a press
  // lands the same while an item squashes or shakes.
  glm::vec3 RestTransformPoint(const glm::vec3& local) const;

 private:
  static Motion FeelMotion();
  void SetDepthCues(bool cued);
  // Writes the depth cue, the feel scale and the wobble onto the drawn part.
  void ApplyDrawnPose();
  // Runs `pose` for progress 0..1 over `seconds`, ending any feel still running.
  void PlayFeel(float seconds, float delay, std::function<void(float)> pose);

  engine::Handle<engine::GameObject> meshTransform_;  // the first child, when the mesh is there
  // The drawn part's own pose, which the depth cues scale and move.
  glm::vec3 restMeshPosition_{0.0f};
  glm::vec3 restMeshScale_{1.0f};
  bool depthCued_ = false;
  int takenColumn_ = -1;
  engine::TweenHandle move_;
  glm::vec3 feelScale_{1.0f};
  float shakeDegrees_ = 0.0f;
  float feelProgress_ = 0.0f;
  bool wobbling_ = false;
  glm::quat shakeBase_{1.0f, 0.0f, 0.0f, 0.0f};
  engine::TweenHandle feel_;
};

}  // namespace game
