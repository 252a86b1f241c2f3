/*
 * Turns a press on the screen into the item it takes or the item that refuses it. FrontWaresAt
 * gathers the pickable goods of the shelves' front rows, projects their boxes to the screen with
 * OutlineOf and lets Choose pick one by index. RefusedAt sends the shown goods through the same
 * two steps row by row, without any growth. Nothing is kept between calls, so an answer depends on
 * the arguments and the present state of the goods.
 */
#include "game/gameplay/TouchPick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"

namespace game {
namespace {

// How far the point lies outside the outline (0 inside), squared.
float DistanceSquared(const TouchPick::Outline& outline, glm::vec2 point) {
  // On each axis at most one of the two differences is positive, and inside both are clamped to 0.
  // With x from 10 to 50, a point at 60 gives max(-50, 10) = 10.
  const glm::vec2 outside =
      glm::max(glm::max(outline.min - point, point - outline.max), glm::vec2(0.0f));
  return glm::dot(outside, outside);
}

}  // namespace

TouchPick::Outline TouchPick::Grown(const Outline& outline, float minTarget, float margin) {
  const glm::vec2 size = outline.max - outline.min;
  // The larger growth wins per axis. With minTarget 48 and margin 12, a width of 20 grows by 14 a
  // side to 48, while a width of 40 grows by 12 a side to 64.
  const glm::vec2 grow = glm::max(glm::vec2(margin), 0.5f * (glm::vec2(minTarget) - size));
  return {outline.min - grow, outline.max + grow};
}

int TouchPick::Choose(const std::vector<Outline>& outlines, glm::vec2 point, float minTarget,
                      float margin) {
  int best = -1;
  float bestDistance = 0.0f;
  float bestCentre = 0.0f;
  for (size_t i = 0; i < outlines.size(); ++i) {
    const Outline& outline = outlines[i];
    const Outline grown = Grown(outline, minTarget, margin);
    if (point.x < grown.min.x || point.x > grown.max.x || point.y < grown.min.y ||
        point.y > grown.max.y) {
      continue;
    }
    // Measured to the outline before growth, so a point on one item beats a neighbour whose margin
    // also covers it.
    const float distance = DistanceSquared(outline, point);
    const glm::vec2 offset = point - 0.5f * (outline.min + outline.max);
    const float centre = glm::dot(offset, offset);
    // Inside two outlines at once (a nearer item drawn over a farther one): the nearer centre.
    if (best < 0 || distance < bestDistance || (distance == bestDistance && centre < bestCentre)) {
      best = static_cast<int>(i);
      bestDistance = distance;
      bestCentre = centre;
    }
  }
  return best;
}

TouchPick::Outline TouchPick::OutlineOf(const engine::Camera& camera,
                                        const WaresController& wares) {
  const auto* collider = wares.Owner().GetComponent<engine::BoxCollider>();
  const glm::vec3 centre = collider ? collider->center : glm::vec3(0.0f);
  const glm::vec3 half = collider ? 0.5f * collider->size : glm::vec3(0.0f);
  // Starts inside out, so the first projected corner sets both ends.
  Outline outline{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (int c = 0; c < 8; ++c) {
    // The three low bits of c pick the corner: c = 5 gives (+, -, +).
    const glm::vec3 sign{(c & 1) ? 1.0f : -1.0f, (c & 2) ? 1.0f : -1.0f, (c & 4) ? 1.0f : -1.0f};
    const glm::vec2 seen(camera.WorldToScreenPoint(wares.RestTransformPoint(centre + sign * half)));
    outline.min = glm::min(outline.min, seen);
    outline.max = glm::max(outline.max, seen);
  }
  return outline;
}

bool TouchPick::Pickable(const WaresController& wares) {
  const auto* collider = wares.Owner().GetComponent<engine::BoxCollider>();
  return wares.shelfController && wares.deptID == 0 &&
         wares.currentState == WaresController::STATE::IDLE && wares.IsDrawn() && collider &&
         collider->enabled && wares.Owner().ActiveInHierarchy();
}

WaresController* TouchPick::FrontWaresAt(
    const engine::Camera& camera, const std::vector<engine::Handle<ShelfController>>& shelves,
    glm::vec2 point, float pixelsPerPoint) {
  // Filled in step with outlines, because Choose answers an index that must fit both lists.
  std::vector<WaresController*> candidates;
  std::vector<Outline> outlines;
  for (const auto& handle : shelves) {
    const ShelfController* shelf = handle.Get();
    if (!shelf || shelf->shelfSlotList.empty()) continue;
    for (const auto& slot : shelf->shelfSlotList.front().waresInRowSlot) {
      WaresController* wares = slot.Get();
      if (!wares || !Pickable(*wares)) continue;
      candidates.push_back(wares);
      outlines.push_back(OutlineOf(camera, *wares));
    }
  }
  // A scale of zero or less counts as one pixel per point, which keeps the target from vanishing.
  const float scale = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
  const int chosen = Choose(outlines, point, MIN_TARGET_POINTS * scale, MARGIN_POINTS * scale);
  return chosen < 0 ? nullptr : candidates[static_cast<size_t>(chosen)];
}

WaresController* TouchPick::RefusedAt(const engine::Camera& camera,
                                      const std::vector<engine::Handle<ShelfController>>& shelves,
                                      glm::vec2 point) {
  // Row by row from the front, so a front item drawn over one behind it answers first.
  for (size_t row = 0;; ++row) {
    std::vector<WaresController*> seen;
    std::vector<Outline> outlines;
    bool anyRow = false;
    for (const auto& handle : shelves) {
      const ShelfController* shelf = handle.Get();
      if (!shelf || row >= shelf->shelfSlotList.size()) continue;
      anyRow = true;
      for (const auto& slot : shelf->shelfSlotList[row].waresInRowSlot) {
        WaresController* wares = slot.Get();
        if (!wares || !wares->IsDrawn() || !wares->Owner().ActiveInHierarchy()) continue;
        seen.push_back(wares);
        outlines.push_back(OutlineOf(camera, *wares));
      }
    }
    // Ends the endless loop once row has passed the depth of every live shelf.
    if (!anyRow) return nullptr;
    const int hit = Choose(outlines, point, 0.0f, 0.0f);
    if (hit >= 0) {
      WaresController* wares = seen[static_cast<size_t>(hit)];
      // A hit ends the search even when the item is pickable; going on would let a hidden item
      // behind it shake.
      return Pickable(*wares) ? nullptr : wares;
    }
  }
}

}  // namespace game
