#include "game/gameplay/BoardCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/Camera.h"

namespace game {

void BoardCamera::Fit() {
  auto* camera = Owner().GetComponent<engine::Camera>();
  const engine::Screen& screen = GetServices().screen;
  if (!camera || screen.width <= 0 || screen.height <= 0) return;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  const float depth = std::abs(GetTransform().Position().z);
  const float half = std::max(halfHeight, halfWidth / aspect);
  camera->horizontalFieldOfView = 0.0f;
  camera->fieldOfView = 2.0f * std::atan(half / depth) * 180.0f / 3.14159265f;
}

}  // namespace game
