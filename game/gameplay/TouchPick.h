#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

namespace game {

class ShelfController;
class WaresController;

// Which item a press picks, from what the screen shows: the nearest item whose drawn outline,
// grown to a thumb's size, holds the point. Where two grown outlines overlap, the point goes
// to the item whose own outline is nearer, so no item's margin takes a press meant for its
// neighbour.
struct TouchPick {
  // A target a thumb hits, in points (CSS pixels on the web), and the least margin around any
  // outline, so that a press just beside an item still takes it.
  static constexpr float MIN_TARGET_POINTS = 48.0f;
  static constexpr float MARGIN_POINTS = 12.0f;

  // An item's outline on the screen, pixels.
  struct Outline {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
  };
  // Every outline is grown by at least `margin` on each side, and more where it is smaller
  // than `minTarget` across, until it is that wide and tall. Answers the index of the chosen
  // outline, or -1 when none holds the point.
  static int Choose(const std::vector<Outline>& outlines, glm::vec2 point, float minTarget,
                    float margin);
  // The outline once grown.
  static Outline Grown(const Outline& outline, float minTarget, float margin);

  // The outline of an item's pick box as `camera` draws it.
  static Outline OutlineOf(const engine::Camera& camera, const WaresController& wares);
  // Whether a press may take the item now: on a shelf's front row, at rest and shown.
  static bool Pickable(const WaresController& wares);
  // The pickable front item of `shelves` a press at `point` (screen pixels) takes, or null;
  // `pixelsPerPoint` turns the target's size into pixels.
  static WaresController* FrontWaresAt(const engine::Camera& camera,
                                       const std::vector<engine::Handle<ShelfController>>& shelves,
                                       glm::vec2 point, float pixelsPerPoint);
  // The shown item right under `point` that a press may not take now (behind the front row,
  // or busy), or null: the one that shakes to say no.
  static WaresController* RefusedAt(const engine::Camera& camera,
                                    const std::vector<engine::Handle<ShelfController>>& shelves,
                                    glm::vec2 point);
};

}  // namespace game
