/*
 * Paints the icon back to front with one `Painter`: background, halo, plank, three jars, then
 * sparks. Each fill covers what is under it, so the order of calls is the order of depth.
 * Coordinates are centred on the picture with y upwards, and none depends on `size`.
 */
#include "tools/fontbake/AppIcon.h"

#include "engine/render/Painter.h"

namespace tools {
namespace {

using engine::Painter;
using engine::Shape;

const glm::vec4 BACKGROUND{0.96f, 0.76f, 0.48f, 1};
const glm::vec4 HALO{0.99f, 0.86f, 0.62f, 1};
const glm::vec4 WOOD{0.72f, 0.47f, 0.28f, 1};
const glm::vec4 WOOD_DARK{0.5f, 0.3f, 0.16f, 1};
const glm::vec4 GLASS{0.93f, 0.33f, 0.3f, 1};
const glm::vec4 GLASS_DARK{0.72f, 0.16f, 0.18f, 1};
const glm::vec4 LID{1.0f, 0.82f, 0.24f, 1};
const glm::vec4 LID_DARK{0.86f, 0.56f, 0.1f, 1};
const glm::vec4 LABEL{1.0f, 0.97f, 0.9f, 1};
const glm::vec4 SHADOW{0.25f, 0.14f, 0.06f, 0.35f};
const glm::vec4 WHITE{1, 1, 1, 1};

// `x` is the jar's centre line. `bottom` equals the plank's top edge, -0.27 + 0.07 = -0.2, so
// moving the plank means moving this too.
void Jar(Painter& p, float x) {
  const float bottom = -0.2f;
  const Shape body = Shape::Box({x, bottom + 0.24f}, {0.15f, 0.24f}, 0.07f);
  p.Shadow(body, {0.02f, -0.03f}, 0.04f, SHADOW);
  // The larger dark shape goes first; the body drawn over it leaves only a thin rim showing.
  p.Fill(body.Offset(0.018f), GLASS_DARK);
  p.Fill(body, engine::LinearGradient({x, bottom}, GLASS_DARK, {x, bottom + 0.48f}, GLASS));
  p.Fill(Shape::Box({x, bottom + 0.22f}, {0.11f, 0.08f}, 0.025f), LABEL);
  p.Fill(Shape::Star({x, bottom + 0.22f}, 0.06f, 0.027f, 5), GLASS_DARK);
  const Shape lid = Shape::Box({x, bottom + 0.52f}, {0.13f, 0.05f}, 0.025f);
  p.Fill(lid.Offset(0.016f), LID_DARK);
  p.Fill(lid, LID);
  p.Fill(Shape::Segment({x - 0.09f, bottom + 0.4f}, {x - 0.09f, bottom + 0.1f}, 0.018f),
         glm::vec4(1, 1, 1, 0.45f));
}

}  // namespace

engine::ImageData PaintAppIcon(int size) {
  Painter p(size, size);
  // Full bleed: a maskable icon must cover the whole square.
  p.Fill(Shape::Box({0, 0}, {1.2f, 1.2f}), BACKGROUND);
  p.Fill(Shape::Circle({0, 0.05f}, 0.72f), HALO);

  const Shape plank = Shape::Box({0, -0.27f}, {0.62f, 0.07f}, 0.03f);
  p.Shadow(plank, {0, -0.05f}, 0.06f, SHADOW);
  p.Fill(plank.Offset(0.02f), WOOD_DARK);
  p.Fill(plank, engine::LinearGradient({0, -0.34f}, WOOD_DARK, {0, -0.2f}, WOOD));
  // With its rim a jar is 0.168 wide to each side, so a step of 0.36 leaves a gap of 0.024 between
  // neighbours.
  for (float x : {-0.36f, 0.0f, 0.36f}) Jar(p, x);

  // The three of a kind are about to clear: a spark over the middle jar.
  p.Fill(Shape::Star({0.0f, 0.56f}, 0.13f, 0.045f, 4), WHITE, 0.01f);
  p.Fill(Shape::Star({0.3f, 0.5f}, 0.07f, 0.025f, 4), WHITE, 0.01f);
  p.Fill(Shape::Star({-0.31f, 0.48f}, 0.06f, 0.02f, 4), WHITE, 0.01f);
  // A PNG wants straight alpha; the picture is opaque anyway.
  return p.ToImage(false);
}

}  // namespace tools
