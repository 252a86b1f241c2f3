#include "game/gameplay/HintFlight.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Camera.h"

namespace game {
namespace {

// Far enough either way to hold the height that fits at any distance the search tries.
constexpr float SEARCH_SPAN = 100.0f;
constexpr int SEARCH_STEPS = 40;

bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
  return inner.width > 0.0f && inner.height > 0.0f && inner.x >= outer.x && inner.y >= outer.y &&
         inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

}  // namespace

HintFlight HintFlight::At(float tileSizeX, float y, float z) {
  HintFlight flight;
  for (int k = 0; k < COUNT; ++k) {
    flight.targets[static_cast<size_t>(k)] = {tileSizeX * (static_cast<float>(k) - 1.0f), y, z};
  }
  flight.effectPoint = {0.0f, y + EFFECT_RISE, z};
  return flight;
}

engine::UiRect HintFlight::ScreenBounds(const engine::Camera& camera,
                                        const std::array<Box, COUNT>& boxes) const {
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  bool seen = true;
  auto add = [&](const glm::vec3& world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    if (!(screen.z > camera.nearClip)) seen = false;
    low = glm::min(low, glm::vec2(screen));
    high = glm::max(high, glm::vec2(screen));
  };
  for (size_t k = 0; k < targets.size(); ++k) {
    for (const glm::vec3& corner : boxes[k]) add(targets[k] + corner);
  }
  add(effectPoint);
  if (!seen) return {};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

HintFlight HintFlight::Plan(const engine::Camera& camera, const engine::UiRect& area,
                            float tileSizeX, const std::array<Box, COUNT>& boxes) {
  const HintFlight preferred = At(tileSizeX, PREFERRED_Y, PREFERRED_Z);
  if (!(area.width > 0.0f && area.height > 0.0f)) return preferred;
  // Moving the group up or down keeps its size on the screen, so at each distance one search
  // finds the height nearest the preferred one: the group's top on the area's top when it stood
  // too high, its bottom on the area's bottom when it stood too low.
  for (float z = PREFERRED_Z; z >= 0.0f; z -= Z_STEP) {
    const engine::UiRect at = At(tileSizeX, PREFERRED_Y, z).ScreenBounds(camera, boxes);
    if (!(at.width > 0.0f) || at.width > area.width || at.height > area.height) continue;
    if (Inside(at, area)) return At(tileSizeX, PREFERRED_Y, z);
    const bool tooHigh = at.Max().y > area.Max().y;
    // fits: the side of the search where the group stands inside the area's edge.
    float fits = PREFERRED_Y + (tooHigh ? -SEARCH_SPAN : SEARCH_SPAN);
    float misses = PREFERRED_Y;
    for (int step = 0; step < SEARCH_STEPS; ++step) {
      const float y = 0.5f * (fits + misses);
      const engine::UiRect bounds = At(tileSizeX, y, z).ScreenBounds(camera, boxes);
      const bool inside = tooHigh ? bounds.Max().y <= area.Max().y : bounds.y >= area.y;
      (inside ? fits : misses) = y;
    }
    const HintFlight moved = At(tileSizeX, fits, z);
    if (Inside(moved.ScreenBounds(camera, boxes), area)) return moved;
  }
  return preferred;
}

}  // namespace game
