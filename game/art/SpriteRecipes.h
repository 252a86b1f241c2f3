#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/ArtLibrary.h"
#include "engine/render/Painter.h"

namespace game {

// One picture of the interface or the effects: its name, how many pixels it is painted with,
// its native size and nine-slice borders in canvas units, and how to paint it.
struct SpriteRecipe {
  std::string name;
  glm::ivec2 pixels{144};
  glm::vec2 nativeSize{96.0f};
  glm::vec4 border{0.0f};
  std::function<void(engine::Painter&)> paint;
};

// Registers recipes with the texture library (painted on first use) and their native sizes
// with the interface.
void RegisterSpriteRecipes(engine::ArtLibrary& art, const std::vector<SpriteRecipe>& recipes);

// Shared strokes of the cartoon style.
namespace Ink {
inline constexpr glm::vec4 OUTLINE{0.3f, 0.17f, 0.1f, 1.0f};
// The shape with a dark cartoon outline of `width` painter units around it.
void Outlined(engine::Painter& p, const engine::Shape& shape, const engine::Paint& paint,
              float width = 0.07f);
inline void Outlined(engine::Painter& p, const engine::Shape& shape, glm::vec4 color,
                     float width = 0.07f) {
  Outlined(p, shape, engine::Solid(color), width);
}
// A soft white shine across the upper part of a shape.
void Shine(engine::Painter& p, const engine::Shape& shape, glm::vec2 center, glm::vec2 radii,
           float alpha = 0.45f);
// A vertical gradient from `top` to `bottom` over [y0, y1].
engine::Paint Vertical(float y0, glm::vec4 bottom, float y1, glm::vec4 top);
}  // namespace Ink

}  // namespace game
