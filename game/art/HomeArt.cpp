#include "game/art/HomeArt.h"

#include <cmath>

#include "game/data/Sprites.h"

namespace game {
namespace {

using engine::Painter;
using engine::Shape;

const glm::vec4 WOOD{0.7f, 0.45f, 0.26f, 1};
const glm::vec4 WOOD_DARK{0.5f, 0.31f, 0.17f, 1};
const glm::vec4 WOOD_LIGHT{0.84f, 0.6f, 0.37f, 1};
const glm::vec4 CREAM{1.0f, 0.96f, 0.86f, 1};
const glm::vec4 AWNING_RED{0.9f, 0.33f, 0.3f, 1};
const glm::vec4 SHADOW{0.3f, 0.16f, 0.06f, 0.28f};

// A striped awning with a scalloped hem, its stripes as wide as a scallop.
void PaintAwning(Painter& p) {
  const glm::vec2 h = p.HalfExtent();
  // An even count, so that awnings side by side keep the stripes alternating.
  const int scallops = 10;
  const float width = 2.0f * h.x / static_cast<float>(scallops);
  const float hem = -h.y + width * 0.55f;
  Shape cloth = Shape::Box({0, (h.y + hem) * 0.5f}, {h.x, (h.y - hem) * 0.5f});
  for (int i = 0; i < scallops; ++i) {
    const float x = -h.x + width * (static_cast<float>(i) + 0.5f);
    cloth = cloth.Union(Shape::Circle({x, hem}, width * 0.5f));
  }
  p.Shadow(cloth, {0, -0.03f}, 0.05f, SHADOW);
  p.Fill(cloth, CREAM);
  for (int i = 0; i < scallops; i += 2) {
    const float x = -h.x + width * (static_cast<float>(i) + 0.5f);
    p.Fill(cloth.Intersect(Shape::Box({x, 0}, {width * 0.5f, h.y})), AWNING_RED);
  }
  // The rolled top edge and a soft fold shading down each stripe.
  p.Fill(Shape::Box({0, h.y - 0.06f}, {h.x, 0.06f}), WOOD_DARK);
  p.Fill(cloth.Intersect(Shape::Box({0, hem + 0.02f}, {h.x, 0.03f})), glm::vec4(0, 0, 0, 0.08f));
}

// A goods silhouette standing on y = 0: a jar, a box, a can or a bottle.
void Good(Painter& p, int kind, float x, float base, float scale, glm::vec4 color) {
  const glm::vec4 lid = glm::mix(color, glm::vec4(1.0f), 0.45f);
  Shape body;
  switch (kind % 4) {
    case 0:
      body = Shape::Box({x, base + 0.17f * scale}, {0.1f * scale, 0.17f * scale}, 0.04f * scale);
      p.Fill(body, color);
      p.Fill(Shape::Box({x, base + 0.37f * scale}, {0.085f * scale, 0.035f * scale}, 0.015f), lid);
      break;
    case 1:
      body = Shape::Box({x, base + 0.22f * scale}, {0.13f * scale, 0.22f * scale}, 0.015f);
      p.Fill(body, color);
      p.Fill(Shape::Box({x, base + 0.26f * scale}, {0.09f * scale, 0.07f * scale}, 0.02f), lid);
      break;
    case 2:
      body = Shape::Box({x, base + 0.13f * scale}, {0.085f * scale, 0.13f * scale}, 0.02f);
      p.Fill(body, color);
      p.Fill(Shape::Box({x, base + 0.13f * scale}, {0.086f * scale, 0.05f * scale}), lid);
      break;
    default:
      body = Shape::Box({x, base + 0.15f * scale}, {0.07f * scale, 0.15f * scale}, 0.03f * scale)
                 .Union(Shape::Box({x, base + 0.36f * scale}, {0.03f * scale, 0.07f * scale}));
      p.Fill(body, color);
      p.Fill(Shape::Box({x, base + 0.42f * scale}, {0.035f * scale, 0.02f * scale}), lid);
      break;
  }
  // A highlight down the left side reads as a rounded, glossy surface.
  p.Fill(body.Intersect(Shape::Box({x - 0.05f * scale, base + 0.2f * scale},
                                   {0.012f * scale, 0.12f * scale}, 0.01f)),
         glm::vec4(1, 1, 1, 0.35f));
}

// A plank with goods on it, seen straight on.
void PaintShelf(Painter& p) {
  const glm::vec2 h = p.HalfExtent();
  const float plank = -h.y + 0.12f;
  const glm::vec4 colors[] = {
      {0.92f, 0.4f, 0.35f, 1}, {0.98f, 0.78f, 0.3f, 1}, {0.45f, 0.7f, 0.4f, 1},
      {0.4f, 0.6f, 0.9f, 1},   {0.95f, 0.6f, 0.75f, 1}, {0.95f, 0.6f, 0.3f, 1},
  };
  int n = 0;
  for (float x = -h.x + 0.2f; x < h.x - 0.1f; x += 0.27f, ++n) {
    // Goods in groups of three, a gap between groups, as on a sorted shelf.
    if (n % 4 == 3) continue;
    const int group = n / 4;
    Good(p, group, x, plank + 0.06f, 1.0f, colors[(group * 5 + 1) % 6]);
  }
  const Shape board = Shape::Box({0, plank}, {h.x, 0.07f});
  p.Shadow(board, {0, -0.04f}, 0.05f, SHADOW);
  p.Fill(board, engine::LinearGradient({0, plank - 0.07f}, WOOD_DARK, {0, plank + 0.07f}, WOOD));
  p.Fill(Shape::Box({0, plank + 0.055f}, {h.x, 0.015f}), WOOD_LIGHT);
}

// The hanging sign the title is written on: a rounded board on two ropes.
void PaintSign(Painter& p) {
  const glm::vec2 h = p.HalfExtent();
  const Shape board = Shape::Box({0, -0.12f}, {h.x - 0.06f, h.y - 0.26f}, 0.14f);
  for (float x : {-h.x * 0.6f, h.x * 0.6f}) {
    p.Fill(Shape::Segment({x, h.y}, {x, 0}, 0.018f), WOOD_DARK);
  }
  p.Shadow(board, {0.02f, -0.05f}, 0.06f, SHADOW);
  p.Fill(board.Offset(0.035f), WOOD_DARK);
  p.Fill(board, engine::LinearGradient({0, -h.y}, WOOD, {0, h.y}, WOOD_LIGHT));
  p.Stroke(board.Offset(-0.05f), 0.012f, glm::vec4(1, 1, 1, 0.25f));
  for (float x : {-h.x * 0.6f, h.x * 0.6f}) {
    p.Fill(Shape::Circle({x, h.y - 0.34f}, 0.035f), WOOD_DARK);
  }
}

// The shop counter along the bottom, under the play button.
void PaintCounter(Painter& p) {
  const glm::vec2 h = p.HalfExtent();
  const Shape top = Shape::Box({0, h.y - 0.09f}, {h.x, 0.08f}, 0.02f);
  p.Fill(Shape::Box({0, -0.1f}, {h.x, h.y}),
         engine::LinearGradient({0, -h.y}, WOOD_DARK, {0, h.y}, WOOD));
  for (float x = -h.x + 0.35f; x < h.x; x += 0.7f) {
    p.Stroke(Shape::Box({x, -0.12f}, {0.28f, h.y - 0.3f}, 0.04f), 0.02f,
             glm::vec4(0.35f, 0.2f, 0.1f, 0.5f));
  }
  p.Shadow(top, {0, -0.04f}, 0.04f, SHADOW);
  p.Fill(top, WOOD_LIGHT);
}

}  // namespace

std::vector<SpriteRecipe> HomeArt::Pictures() {
  return {
      {Sprites::HOME_AWNING, {576, 112}, {720.0f, 140.0f}, {0, 0, 0, 0}, PaintAwning},
      {Sprites::HOME_SHELF, {576, 144}, {720.0f, 180.0f}, {0, 0, 0, 0}, PaintShelf},
      {Sprites::HOME_SIGN, {448, 138}, {560.0f, 172.0f}, {0, 0, 0, 0}, PaintSign},
      {Sprites::HOME_COUNTER, {576, 144}, {720.0f, 180.0f}, {0, 0, 0, 0}, PaintCounter},
  };
}

}  // namespace game
