#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/render/BlobShadow.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GamePlaySetting.h"

namespace game {

class BoardGenerator;
class ShelfController;
class WaresController;

// The board's touch: a press picks an item of a front row, a drag carries it under the finger
// and a release drops it into the nearest free front place of the shelf under the finger, or
// sends it back. Raises what happened; the scene decides who hears it.
class BoardTouch : public engine::Component {
 public:
  static constexpr float RAY_LENGTH = 100.0f;
  static constexpr float DRAG_LIFT = 2.0f;  // world z in front of where the item was picked
  // A picked item rises to DRAG_LIFT over this long; the finger carries it all the while.
  static constexpr float LIFT_SECONDS = 0.12f;
  // The held item's shadow on the board: how far in front of where it was picked it may come
  // (past the shelf's lip), its size as a share of the item's outline, and how much it spreads,
  // drifts (in tiles, down and away from a light above on the left) and fades at the full lift.
  static constexpr float SHADOW_DEPTH = 1.0f;
  static constexpr glm::vec2 SHADOW_SIZE{1.3f, 1.1f};
  static constexpr float SHADOW_SPREAD = 0.25f;
  static constexpr glm::vec2 SHADOW_DRIFT{0.2f, -0.45f};
  static constexpr float SHADOW_STRENGTH = 0.75f;
  static constexpr float SHADOW_FADE = 0.25f;

  // Set when the scene is built.
  int shelfLayerMask = 0;
  int waresLayerMask = 0;
  const GamePlaySetting* setting = nullptr;       // the tile size the held item hangs by
  engine::Handle<BoardGenerator> board;           // whose shelves hold what a press can take
  engine::Handle<engine::BlobShadow> heldShadow;  // switched on while an item is off the ground
  // Whether the game is in play now; without it the board takes no touch.
  std::function<bool()> takesInput;

  engine::Handle<WaresController> currentSelectWares;

  engine::Signal<WaresController&> itemPicked;
  // Every release over a shelf, before the drop is decided.
  engine::Signal<ShelfController&> releasedOverShelf;
  // The drop into the shelf is accepted, just before the item moves.
  engine::Signal<ShelfController&> dropAccepted;
  // The item goes back where it came from (no shelf, a SINGLE shelf or a full front row).
  engine::Signal<WaresController&> dropRefused;

  // The item a touch at this screen point picks, or none: the pick rule, all of it.
  WaresController* PickAt(glm::vec2 screenPoint) const;
  // The shown item at this point that a press may not take (it shakes), or none.
  WaresController* RefusedAt(glm::vec2 screenPoint) const;
  bool TryPickWares();
  void DragSelected();
  ShelfController* RaycastShelf() const;
  // The held item back to the place it was taken from.
  void ReturnSelected();
  // Lets go of the held item without moving it (its board is gone).
  void ForgetSelection();

 protected:
  void Update(float deltaTime) override;

 private:
  void Release();
  // Lights the shelf under the finger while it would take the held item; none otherwise.
  void HighlightDropShelf();
  // Lays the held (or landing) item's shadow on the board under it, by how far it stands out.
  void CastShadow();
  // After a release: the shadow follows the item's move of `seconds` down to its place.
  void FollowDown(float seconds);
  // The item is back on the board: its own contact shadow again, none cast.
  void Touchdown();
  // Moves the lift to `to` over `seconds`, calling `step` after each of its steps.
  engine::TweenHandle& TweenLift(float to, float seconds, engine::Ease ease,
                                 std::function<void()> step);

  float groundDepth_ = 0.0f;  // world z of the item where it was picked
  float lift_ = 0.0f;         // 0 on the board, 1 at DRAG_LIFT
  engine::TweenHandle rise_;
  engine::Handle<WaresController> airborne_;  // the item whose shadow is on the board
  glm::vec3 touchScreenPoint_{0.0f};
  glm::vec3 touchWorldPoint_{0.0f};
  engine::Handle<ShelfController> dropShelf_;
  engine::Handle<ShelfController> highlightedShelf_;
};

}  // namespace game
