#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"

namespace engine {
class Camera;
}

namespace game {

// Where the hint sends its three goods: side by side close to the camera, where they show about
// three times their size, with the combo burst and the clear flash just above them. The
// preferred points are kept wherever the goods fit inside the board's part of the screen;
// elsewhere the group is moved down or up until it fits, and only when it cannot fit at that
// distance from the camera is it drawn back towards the board.
class HintFlight {
 public:
  static constexpr int COUNT = 3;
  // Goods k = 0, 1, 2 fly to (tileSizeX × (k − 1), y, z), preferably at y 9 and z 35.
  static constexpr float PREFERRED_Y = 9.0f;
  static constexpr float PREFERRED_Z = 35.0f;
  // The effects play this far above the goods' points.
  static constexpr float EFFECT_RISE = 1.0f;
  // How far back towards the board (z 0) one step of the search goes.
  static constexpr float Z_STEP = 0.5f;

  // For one item: the corners of its box relative to its position, in world space.
  using Box = std::array<glm::vec3, 8>;

  std::array<glm::vec3, COUNT> targets{};
  glm::vec3 effectPoint{0.0f};

  static HintFlight At(float tileSizeX, float y, float z);
  // area: in screen pixels, origin at the bottom left. With an empty area, or goods that fit
  // nowhere in it, the preferred points.
  static HintFlight Plan(const engine::Camera& camera, const engine::UiRect& area, float tileSizeX,
                         const std::array<Box, COUNT>& boxes);
  // The screen rectangle that holds the goods at their points and the effect point; empty when
  // any of them lies behind the camera's near plane.
  engine::UiRect ScreenBounds(const engine::Camera& camera,
                              const std::array<Box, COUNT>& boxes) const;
};

}  // namespace game
