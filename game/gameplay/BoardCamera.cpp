#include "game/gameplay/BoardCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfController.h"

namespace game {
namespace {

constexpr float DEGREES = 180.0f / 3.14159265f;

// A shelf's frame in its own space before its tilt, as the shelf meshes are built: a triple
// shelf is three places wide and three rows deep, a single one place and two rows; the back
// wall stands 1.64 high, the price tags stick out at the front.
constexpr float SHELF_TILT_DEGREES = 18.0f;
constexpr float SHELF_SIDE = 0.18f;  // side walls beyond the places
constexpr float SHELF_BOTTOM = -0.15f;
constexpr float SHELF_TOP = 1.64f;
constexpr float SHELF_FRONT = 0.68f;
constexpr float ROW_SPACING = 0.9f;
constexpr float BACK_BEYOND_LAST_ROW = 0.7f;
constexpr int FIT_ROUNDS = 8;

void CollectShelves(const engine::Transform& t, std::vector<glm::vec3>& out) {
  if (const auto* shelf = t.Owner().GetComponent<ShelfController>()) {
    const bool triple = shelf->type == ShelfController::ShelfType::TRIPLE;
    const float half = (triple ? 1.5f : 0.5f) + SHELF_SIDE;
    const float back = -static_cast<float>(triple ? 2 : 1) * ROW_SPACING - BACK_BEYOND_LAST_ROW;
    const glm::mat4 tilt = glm::rotate(glm::mat4(1.0f), SHELF_TILT_DEGREES / DEGREES, {1, 0, 0});
    const glm::mat4 toWorld = t.LocalToWorld() * tilt;
    for (int c = 0; c < 8; ++c) {
      const glm::vec3 local{(c & 1) ? half : -half, (c & 2) ? SHELF_TOP : SHELF_BOTTOM,
                            (c & 4) ? SHELF_FRONT : back};
      out.emplace_back(toWorld * glm::vec4(local, 1.0f));
    }
    return;
  }
  for (const engine::Transform* child : t.Children()) CollectShelves(*child, out);
}

}  // namespace

std::vector<glm::vec3> BoardCamera::ShelfCorners(const engine::Transform& root) {
  std::vector<glm::vec3> corners;
  CollectShelves(root, corners);
  return corners;
}

BoardCamera::Framing BoardCamera::FitPoints(const std::vector<glm::vec3>& points, glm::vec2 screen,
                                            glm::vec4 rect, float cameraZ) {
  Framing framing;
  if (points.empty() || screen.x <= 0.0f || screen.y <= 0.0f || rect.z <= 0.0f || rect.w <= 0.0f) {
    return framing;
  }
  glm::vec3 low = points.front(), high = points.front();
  for (const glm::vec3& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const float aspect = screen.x / screen.y;
  framing.position = {0.5f * (low.x + high.x), 0.5f * (low.y + high.y)};
  // Half the view's height at unit depth: start where the box's height fills the screen.
  float tanHalf = 0.5f * (high.y - low.y + 1.0f) / std::max(cameraZ - high.z, 1.0f);
  const glm::vec2 rectCentre{rect.x + 0.5f * rect.z, rect.y + 0.5f * rect.w};
  // The projection is nearly affine (the board is shallow next to the camera's distance), so
  // zooming to the measured size and sliding to the measured centre settles in a few rounds.
  for (int round = 0; round < FIT_ROUNDS; ++round) {
    glm::vec2 seenLow{1e30f}, seenHigh{-1e30f};
    float depthSum = 0.0f;
    for (const glm::vec3& p : points) {
      const float depth = std::max(cameraZ - p.z, 1e-3f);
      depthSum += depth;
      const glm::vec2 ndc{(p.x - framing.position.x) / (depth * tanHalf * aspect),
                          (p.y - framing.position.y) / (depth * tanHalf)};
      const glm::vec2 pixel = 0.5f * (ndc + 1.0f) * screen;
      seenLow = glm::min(seenLow, pixel);
      seenHigh = glm::max(seenHigh, pixel);
    }
    const glm::vec2 seen = glm::max(seenHigh - seenLow, glm::vec2(1e-3f));
    const float grow = std::min(rect.z / seen.x, rect.w / seen.y);
    // Zooming scales the picture about the screen's centre; then slide what it put off centre.
    const glm::vec2 centre = 0.5f * screen + (0.5f * (seenLow + seenHigh) - 0.5f * screen) * grow;
    tanHalf /= grow;
    const float depth = depthSum / static_cast<float>(points.size());
    const glm::vec2 worldPerPixel{2.0f * depth * tanHalf * aspect / screen.x,
                                  2.0f * depth * tanHalf / screen.y};
    framing.position += (centre - rectCentre) * worldPerPixel;
  }
  framing.fieldOfView = 2.0f * std::atan(tanHalf) * DEGREES;
  return framing;
}

glm::vec4 BoardCamera::TargetRect() const {
  const engine::Screen& screen = GetServices().screen;
  glm::vec4 rect{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  if (const engine::RectTransform* area = freeArea.Get()) {
    const auto corners = area->WorldCorners();
    rect = {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  }
  const float narrowed = rect.z * WIDTH_SHARE;
  return {rect.x + 0.5f * (rect.z - narrowed), rect.y, narrowed, rect.w};
}

void BoardCamera::FitDesignBox(engine::Camera& camera) {
  const engine::Screen& screen = GetServices().screen;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  engine::Transform& t = GetTransform();
  if (t.LocalPosition() != restPosition_) t.SetLocalPosition(restPosition_);
  const float depth = std::abs(restPosition_.z);
  const float half = std::max(halfHeight, halfWidth / aspect);
  camera.horizontalFieldOfView = 0.0f;
  camera.fieldOfView = 2.0f * std::atan(half / depth) * DEGREES;
}

void BoardCamera::Fit() {
  auto* camera = Owner().GetComponent<engine::Camera>();
  const engine::Screen& screen = GetServices().screen;
  if (!restKnown_) {
    restPosition_ = GetTransform().LocalPosition();
    restKnown_ = true;
  }
  if (!camera || screen.width <= 0 || screen.height <= 0) return;
  const BoardGenerator* generator = board.Get();
  const engine::GameObject* root = generator ? generator->shelfRoot.Get() : nullptr;
  std::vector<glm::vec3> corners;
  if (root) corners = ShelfCorners(root->GetTransform());
  const glm::vec4 rect = TargetRect();
  if (corners.empty() || rect.z <= 0.0f || rect.w <= 0.0f) {
    FitDesignBox(*camera);
    return;
  }
  const Framing framing =
      FitPoints(corners, {static_cast<float>(screen.width), static_cast<float>(screen.height)},
                rect, restPosition_.z);
  const glm::vec3 position{framing.position, restPosition_.z};
  engine::Transform& t = GetTransform();
  if (t.LocalPosition() != position) t.SetLocalPosition(position);
  camera->horizontalFieldOfView = 0.0f;
  camera->fieldOfView = framing.fieldOfView;
}

}  // namespace game
