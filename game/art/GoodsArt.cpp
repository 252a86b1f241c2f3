/*
 * Turns each goods definition into a mesh and a printed label on one shared texture sheet.
 * PlanShape is the common source: it gives the bands of the body, which BuildMesh lofts, and the
 * label band's measures, which tell PaintLabel how far to stretch the mark. Register adds a white
 * sheet and one recipe per product; running a recipe paints the product's tile and then builds the
 * mesh whose uvs point at it. The tile number ties the two together, so TileUv and the recipe must
 * agree on a layout of four columns.
 */
#include "game/art/GoodsArt.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Painter.h"
#include "game/art/FurnitureArt.h"

namespace game {
namespace {

using engine::LoftBand;
using engine::LoftOptions;
using engine::LoftRing;
using engine::MeshBuilder;
using engine::Painter;
using engine::Shape;
using engine::UvRegion;

constexpr float PI = 3.14159265358979f;
const glm::vec3 WHITE{1.0f};
const glm::vec3 METAL{0.8f, 0.81f, 0.85f};
const glm::vec3 STEM{0.42f, 0.27f, 0.12f};
const glm::vec3 LEAF{0.3f, 0.62f, 0.22f};
// Columns round a section. Goods are drawn up to about 90 pixels wide on a phone's 3x screen:
// eighteen keep a round outline within two thirds of a pixel there, and more would cost the
// software renderer frame time at the largest boards. A squared-off box spends its sixteen on
// its corners.
constexpr int SEGMENTS = 18;
constexpr int BOX_SEGMENTS = 16;
// A fruit is round both ways and shows its whole outline, so it gets more of both.
constexpr int FRUIT_SEGMENTS = 20;
constexpr int FRUIT_RINGS = 10;

// Sections given as (height, x factor, z factor) of the product's size.
struct Section {
  float y, fx, fz;
};

// What PlanShape hands to its callers. labelBand is the index of the printed band and stays -1 for
// fruit, whose label goes on a separate sticker. The two flags make BuildMesh add parts that do
// not belong to the body's loft: stem, leaf and sticker for fruit, a ball for the cone.
struct Plan {
  std::vector<LoftBand> bands;
  LoftOptions options;
  int labelBand = -1;
  bool fruit = false;
  bool cone = false;
};

float Luminance(glm::vec3 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Tiles run row by row, four to a row: tile 6 is column 2, row 1. The region is drawn in by half a
// texel at the sides and a whole one at top and bottom, so that filtering at a label's edge does
// not pick up the neighbouring tile.
UvRegion TileUv(int tile) {
  const float s = static_cast<float>(GoodsArt::SHEET_SIZE);
  const int column = tile % 4, row = tile / 4;
  const float x0 = static_cast<float>(column * GoodsArt::TILE_WIDTH);
  const float y0 = static_cast<float>(row * GoodsArt::TILE_HEIGHT);
  return {{(x0 + 0.5f) / s, (y0 + 1.0f) / s},
          {(x0 + GoodsArt::TILE_WIDTH - 0.5f) / s, (y0 + GoodsArt::TILE_HEIGHT - 1.0f) / s}};
}

// A white block in the sheet's top-right corner: the uv of every unprinted surface.
UvRegion PlainUv() {
  // Both corners are the same point, so every uv interpolated between them lands on the same white
  // spot and the vertex colour shows unchanged.
  const float u = (GoodsArt::SHEET_SIZE - 2.0f) / GoodsArt::SHEET_SIZE;
  return {{u, u}, {u, u}};
}

// Whether a band of a loft carries the goods' printed label or the plain body colour.
enum class Face { PLAIN, LABEL };

// Lays the body out from the shelf up, in fractions of the product's size: with a size of (0.6,
// 1.2, 0.6) the section {.1, 1, 1} is a ring at height 0.12 with radii of 0.3. Neighbouring bands
// repeat the height of their joint, because colour, gloss and uv belong to a band; a joint moved
// in one band has to move in the other too, or a gap opens. Callers that need just the measures
// pass an empty label region.
Plan PlanShape(const GoodsDefinition& g, const UvRegion& label) {
  const float h = g.size.y, rx = g.size.x * 0.5f, rz = g.size.z * 0.5f;
  const glm::vec3 body = g.color, accent = g.accent;
  Plan plan;
  plan.options.plainUv = PlainUv();
  auto band = [&](std::initializer_list<Section> sections, glm::vec3 color, float gloss,
                  Face face = Face::PLAIN) {
    const bool isLabel = face == Face::LABEL;
    LoftBand b;
    for (const Section& s : sections) b.rings.push_back({s.y * h, s.fx * rx, s.fz * rz});
    // The tile already holds the label's colours, so its band is white and the colour passed in
    // goes unused.
    b.color = isLabel ? WHITE : color;
    b.gloss = gloss;
    if (isLabel) {
      b.uv = label;
      // Taken before the push, when the size is still the index this band is about to get.
      plan.labelBand = static_cast<int>(plan.bands.size());
    } else {
      b.uv = PlainUv();
    }
    plan.bands.push_back(b);
  };
  LoftOptions& o = plan.options;
  // Goods stand on a shelf tilted towards the camera, which never sees their undersides.
  o.capBottom = false;
  const std::string& shape = g.shape;
  if (shape == "can") {
    o.segments = SEGMENTS;
    band({{0, .86f, .86f}, {.035f, 1, 1}}, METAL, 0.9f);
    band({{.035f, 1, 1}, {.1f, 1, 1}}, body, 0.6f);
    band({{.1f, 1, 1}, {.5f, 1, 1}, {.9f, 1, 1}}, body, 0.3f, Face::LABEL);
    band({{.9f, 1, 1}, {.95f, 1, 1}}, body, 0.6f);
    band({{.95f, 1, 1}, {.985f, .95f, .95f}, {1, .88f, .88f}}, METAL, 0.9f);
    o.bottomColor = o.topColor = METAL;
    o.capGloss = 0.9f;
  } else if (shape == "bottle") {
    o.segments = SEGMENTS;
    band({{0, .9f, .9f}, {.03f, 1, 1}, {.2f, 1, 1}}, body, 0.8f);
    band({{.2f, 1, 1}, {.4f, 1, 1}, {.58f, 1, 1}}, body, 0.3f, Face::LABEL);
    band({{.58f, 1, 1},
          {.66f, .98f, .98f},
          {.73f, .82f, .82f},
          {.79f, .58f, .58f},
          {.83f, .42f, .42f},
          {.88f, .36f, .36f}},
         body, 0.8f);
    band({{.88f, .4f, .4f}, {.885f, .43f, .43f}, {.99f, .43f, .43f}, {1, .38f, .38f}}, accent,
         0.35f);
    o.bottomColor = body;
    o.topColor = accent;
  } else if (shape == "jar") {
    o.segments = SEGMENTS;
    o.exponent = 2.2f;
    band({{0, .92f, .92f}, {.03f, 1, 1}, {.12f, 1, 1}}, body, 0.85f);
    band({{.12f, 1, 1}, {.37f, 1, 1}, {.62f, 1, 1}}, body, 0.3f, Face::LABEL);
    band({{.62f, 1, 1}, {.68f, .97f, .97f}, {.72f, .9f, .9f}}, body, 0.85f);
    band({{.72f, .93f, .93f}, {.745f, .98f, .98f}, {.96f, .98f, .98f}, {1, .9f, .9f}}, accent,
         0.5f);
    o.bottomColor = body;
    o.topColor = accent;
    o.capGloss = 0.5f;
  } else if (shape == "box") {
    o.segments = BOX_SEGMENTS;
    // A high exponent squares the section off; MarkStretch measures the way round with the same
    // value, so the mark follows a change here.
    o.exponent = 12.0f;
    band({{0, 1, 1}, {.06f, 1, 1}}, body, 0.2f);
    band({{.06f, 1, 1}, {.5f, 1, 1}, {.94f, 1, 1}}, body, 0.12f, Face::LABEL);
    band({{.94f, 1, 1}, {1, 1, 1}}, body, 0.2f);
    o.bottomColor = o.topColor = body;
    o.capGloss = 0.2f;
  } else if (shape == "carton") {
    o.segments = BOX_SEGMENTS;
    o.exponent = 12.0f;
    band({{0, 1, 1}, {.05f, 1, 1}}, body, 0.2f);
    band({{.05f, 1, 1}, {.37f, 1, 1}, {.68f, 1, 1}}, body, 0.12f, Face::LABEL);
    band({{.68f, 1, 1}, {.74f, 1, 1}}, body, 0.2f);
    // The roof: the depth shrinks to 0.08 while the width stays, which folds the top into a ridge
    // for the accent strip above it.
    band({{.74f, 1, 1}, {.82f, 1, .55f}, {.9f, 1, .08f}}, body, 0.2f);
    band({{.9f, 1, .07f}, {1, .97f, .05f}}, accent, 0.3f);
    o.bottomColor = body;
    o.topColor = accent;
  } else if (shape == "cup") {
    o.segments = SEGMENTS;
    band({{0, .7f, .7f}, {.04f, .74f, .74f}}, body, 0.4f);
    band({{.04f, .74f, .74f}, {.44f, .85f, .85f}, {.84f, .96f, .96f}}, body, 0.25f, Face::LABEL);
    band({{.84f, .96f, .96f}, {.88f, 1, 1}, {.93f, 1, 1}, {.95f, .97f, .97f}}, body, 0.4f);
    o.bottomColor = body;
    o.topColor = glm::mix(accent, METAL, 0.35f);
    o.capGloss = 0.8f;
  } else if (shape == "tube") {
    o.segments = SEGMENTS;
    o.exponent = 2.4f;
    band({{0, .38f, .42f}, {.13f, .4f, .44f}}, accent, 0.4f);
    band({{.13f, .44f, .48f}, {.16f, .8f, .8f}, {.22f, .95f, .92f}}, body, 0.55f);
    // The depth falls from 0.92 to 0.2 while the width hardly changes, so the tube runs from round
    // near its cap to a flat end.
    band({{.22f, .97f, .92f}, {.55f, 1, .75f}, {.86f, 1, .2f}}, body, 0.3f, Face::LABEL);
    band({{.86f, 1, .16f}, {.9f, 1.02f, .08f}, {1, 1.02f, .06f}}, body, 0.5f);
    o.bottomColor = accent;
    o.topColor = body;
  } else if (shape == "bag") {
    o.segments = SEGMENTS;
    o.exponent = 3.0f;
    band({{0, .96f, .08f}, {.06f, .97f, .3f}}, body, 0.6f);
    // Flat towards both seals and fullest at 0.45. That fullest ring is also the middle one of the
    // five, the one MarkStretch measures.
    band({{.06f, .98f, .32f}, {.2f, 1, .8f}, {.45f, 1, 1}, {.7f, 1, .8f}, {.88f, .98f, .3f}}, body,
         0.35f, Face::LABEL);
    band({{.88f, .97f, .22f}, {.93f, .98f, .1f}, {1, .98f, .06f}}, body, 0.6f);
    o.bottomColor = o.topColor = body;
  } else if (shape == "cone") {
    o.segments = SEGMENTS;
    plan.cone = true;
    band({{0, .98f, .98f}, {.06f, 1, 1}}, accent, 0.3f);
    band({{.06f, 1, 1}, {.3f, .78f, .78f}, {.5f, .58f, .58f}}, body, 0.2f, Face::LABEL);
    band({{.5f, .58f, .58f}, {.7f, .34f, .34f}, {.84f, .12f, .12f}}, body, 0.35f);
    o.bottomColor = accent;
    o.topColor = body;
  } else {
    // Fruit (and anything unknown): a round body with a stem, a leaf and a sticker.
    plan.fruit = true;
    o.segments = FRUIT_SEGMENTS;
    LoftBand skin;
    skin.color = body;
    skin.gloss = 0.55f;
    skin.uv = PlainUv();
    for (int i = 0; i <= FRUIT_RINGS; ++i) {
      // The angle runs from the bottom (0) to the top (PI), so rings crowd together near the
      // poles. Before the dimples the body spans 0 to 0.9 of the height.
      const float phi = PI * static_cast<float>(i) / FRUIT_RINGS;
      float y = 0.45f * (1.0f - std::cos(phi));
      // Dimples where the stem grows and underneath.
      if (phi > 0.82f * PI) y -= 0.08f * (phi - 0.82f * PI) / (0.18f * PI);
      if (phi < 0.12f * PI) y += 0.03f * (0.12f * PI - phi) / (0.12f * PI);
      // The extra term makes the upper half slightly fuller: ring 6 gets 0.99 of the radius, ring
      // 4 just 0.98. At the middle it would reach 1.035, so the line below caps it at the
      // product's size.
      const float r = std::sin(phi) * (1.0f + 0.05f * std::sin(phi * 0.5f));
      skin.rings.push_back({y * h, std::min(1.0f, r) * rx, std::min(1.0f, r) * rz});
    }
    // The dimple underneath lifts the lowest ring; the fruit still rests on the shelf.
    float lowest = skin.rings.front().y;
    for (const LoftRing& ring : skin.rings) lowest = std::min(lowest, ring.y);
    // Ring 0 is lifted to 0.03 by the dimple, while ring 1 sits at about 0.027 and is the lowest.
    // Taking that off every ring puts ring 1 on the shelf and leaves ring 0 about 0.003 above it.
    for (LoftRing& ring : skin.rings) ring.y -= lowest;
    plan.bands.push_back(skin);
    // The first and last rings have practically no radius, so the skin closes itself and needs no
    // caps.
    o.capBottom = o.capTop = false;
  }
  return plan;
}

// The mark's horizontal squeeze in the tile, so it prints round on the surface it wraps.
float MarkStretch(const GoodsDefinition& g) {
  Plan plan = PlanShape(g, {});
  if (plan.fruit || plan.labelBand < 0) return 1.0f;
  const LoftBand& label = plan.bands[static_cast<size_t>(plan.labelBand)];
  // The middle ring stands for the whole band, which matters where the label tapers, as on the cup
  // and the cone.
  const LoftRing& mid = label.rings[label.rings.size() / 2];
  const float height = label.rings.back().y - label.rings.front().y;
  // A can of size (1, 1.2, 1) has a label 0.96 high and about 3.14 round. A painter unit there is
  // 0.39 wide but 0.48 high, so the result, 1.22, widens the mark to make up for it.
  const float around = MeshBuilder::SectionPerimeter(mid, plan.options.exponent);
  if (around <= 0.0f || height <= 0.0f) return 1.0f;
  // Tile: 8 painter units across the whole way round, 2 units up the band.
  return (8.0f / around) / (2.0f / height);
}

// Scales a shape along x by looking its distance up at the unscaled point; sx must be above zero.
// When sx is below 1 the distances along x shrink as well: at 0.5, a point that was 1 away is now
// 0.5 away, hence the factor, which keeps the result from overstating the distance. The function
// is copied into the lambda because the shape passed in is often a temporary.
Shape Stretched(const Shape& shape, float sx) {
  auto d = shape.distance;
  return {[d, sx](glm::vec2 p) {
            return d({p.x / sx, p.y}) * std::min(1.0f, sx);
          },
          {shape.boundsMin.x * sx, shape.boundsMin.y},
          {shape.boundsMax.x * sx, shape.boundsMax.y}};
}

Shape MarkShape(const std::string& mark, float s) {
  if (mark == "circle") return Shape::Circle({0, 0}, s);
  if (mark == "star") return Shape::Star({0, 0.04f}, s * 1.15f, s * 0.48f, 5);
  if (mark == "cross") {
    return Shape::Box({0, 0}, {s, s * 0.34f}, 0.08f)
        .Union(Shape::Box({0, 0}, {s * 0.34f, s}, 0.08f));
  }
  if (mark == "triangle") {
    return Shape::Polygon({{0, s * 1.05f}, {-s * 1.0f, -s * 0.75f}, {s * 1.0f, -s * 0.75f}})
        .Offset(0.04f);
  }
  if (mark == "heart") return Shape::Heart({0, s * 0.28f}, s * 0.92f);
  if (mark == "square") return Shape::Box({0, 0}, {s * 0.82f, s * 0.82f}, s * 0.18f);
  if (mark == "diamond")
    return Shape::Polygon({{0, s * 1.15f}, {s * 0.8f, 0}, {0, -s * 1.15f}, {-s * 0.8f, 0}});
  if (mark == "ring") return Shape::Ring({0, 0}, s * 0.72f, s * 0.38f);
  if (mark == "dots") {
    return Shape::Circle({-s * 1.05f, 0}, s * 0.36f)
        .Union(Shape::Circle({0, 0}, s * 0.36f))
        .Union(Shape::Circle({s * 1.05f, 0}, s * 0.36f));
  }
  if (mark == "leaf") {
    // Two overlapping circles leave a lens 1.0 s wide and about 1.79 s long, which is then turned
    // by an eighth of a circle.
    Shape a = Shape::Circle({-s * 0.55f, 0}, s * 1.05f);
    Shape b = Shape::Circle({s * 0.55f, 0}, s * 1.05f);
    return a.Intersect(b).Rotated(PI * 0.25f, {0, 0});
  }
  if (mark == "moon") {
    return Shape::Circle({0, 0}, s).Subtract(Shape::Circle({s * 0.45f, s * 0.3f}, s * 0.82f));
  }
  if (mark == "drop") {
    return Shape::Circle({0, -s * 0.25f}, s * 0.72f)
        .Union(Shape::Polygon({{0, s * 1.15f}, {-s * 0.64f, -s * 0.05f}, {s * 0.64f, -s * 0.05f}}));
  }
  if (mark == "flower") {
    Shape flower = Shape::Circle({0, 0}, s * 0.4f);
    for (int i = 0; i < 5; ++i) {
      // The first petal points straight up and the others follow every 72 degrees.
      const float a = PI * 0.5f + 2.0f * PI * static_cast<float>(i) / 5.0f;
      flower =
          flower.Union(Shape::Circle(s * 0.62f * glm::vec2(std::cos(a), std::sin(a)), s * 0.42f));
    }
    return flower;
  }
  if (mark == "bolt") {
    return Shape::Polygon({{s * 0.25f, s * 1.15f},
                           {-s * 0.7f, -s * 0.1f},
                           {-s * 0.05f, -s * 0.1f},
                           {-s * 0.3f, -s * 1.15f},
                           {s * 0.7f, s * 0.15f},
                           {s * 0.05f, s * 0.15f}});
  }
  if (mark == "chevron") {
    return Shape::Segment({-s * 0.85f, -s * 0.45f}, {0, s * 0.45f}, s * 0.26f)
        .Union(Shape::Segment({0, s * 0.45f}, {s * 0.85f, -s * 0.45f}, s * 0.26f));
  }
  if (mark == "hexagon") {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < 6; ++i) {
      const float a = PI / 6.0f + PI * static_cast<float>(i) / 3.0f;
      corners.push_back(s * glm::vec2(std::cos(a), std::sin(a)));
    }
    return Shape::Polygon(corners);
  }
  // An unknown mark name still prints something: a plain, slightly smaller dot.
  return Shape::Circle({0, 0}, s * 0.8f);
}

}  // namespace

// Gives the product's own colour unless it is too near the label's in brightness. A grey of 0.6 on
// a label of 0.7 differs by 0.1, so it is darkened to 0.27; a grey of 0.2 on a label of 0.3 is
// lightened to 0.72.
glm::vec3 GoodsArt::MarkColor(const GoodsDefinition& g) {
  glm::vec3 mark = g.color;
  const float contrast = std::fabs(Luminance(mark) - Luminance(g.accent));
  if (contrast < 0.28f) {
    // Too close to the label: print darker on a light label, lighter on a dark one.
    mark = Luminance(g.accent) > 0.5f ? mark * 0.45f : glm::mix(mark, glm::vec3(1.0f), 0.65f);
  }
  return mark;
}

engine::ImageData GoodsArt::PaintLabel(const GoodsDefinition& g) {
  Painter p(TILE_WIDTH, TILE_HEIGHT);
  const glm::vec4 accent(g.accent, 1.0f);
  const glm::vec4 mark(MarkColor(g), 1.0f);
  p.Clear(accent);
  const bool fruit = PlanShape(g, {}).fruit;
  const float sx = MarkStretch(g);
  if (!fruit) {
    // Printed edges and small "text" lines round the back make it read as a label.
    p.Fill(Shape::Box({0, 0.9f}, {4.2f, 0.07f}), mark);
    p.Fill(Shape::Box({0, -0.9f}, {4.2f, 0.07f}), mark);
    glm::vec4 faint(glm::mix(g.accent, glm::vec3(mark), 0.45f), 1.0f);
    for (float side : {-1.0f, 1.0f}) {
      for (int k = 0; k < 3; ++k) {
        // The mark sits at x = 0, the front, and 8 units go all the way round, so on a round
        // product these lines at 2, 2.5 and 3 lie some 90 to 135 degrees to either side of it.
        const float x = side * (2.0f + 0.5f * static_cast<float>(k));
        const float y = 0.14f - 0.28f * static_cast<float>(k % 2);
        p.Fill(Shape::Box({x, y}, {0.17f, 0.045f}, 0.04f), faint);
      }
    }
  }
  const std::string& m = g.mark;
  if (m == "stripe") {
    p.Fill(Shape::Box({0, 0.32f}, {4.2f, 0.14f}), mark);
    p.Fill(Shape::Box({0, -0.32f}, {4.2f, 0.14f}), mark);
    p.Fill(Stretched(Shape::Circle({0, 0}, 0.22f), sx), mark);
  } else if (m == "wave") {
    const float k = 2.0f * PI / 1.3f;
    Shape wave{[k](glm::vec2 q) {
                 float y = 0.22f * std::sin(q.x * k);
                 float slope = 0.22f * k * std::cos(q.x * k);
                 // Dividing by the slope's length turns the vertical gap into roughly the distance
                 // across the line. Without it the steep parts, where the divisor reaches about
                 // 1.46, would print about a third thinner than the crests.
                 return std::fabs(q.y - y) / std::sqrt(1.0f + slope * slope) - 0.13f;
               },
               {-4.2f, -0.5f},
               {4.2f, 0.5f}};
    p.Fill(wave, mark);
  } else {
    Shape shape = Stretched(MarkShape(m, 0.55f), fruit ? 1.0f : sx);
    // A light halo keeps the mark crisp against busy colours.
    p.Fill(shape.Offset(0.07f), glm::vec4(glm::mix(g.accent, glm::vec3(1.0f), 0.5f), 1.0f));
    p.Fill(shape, mark);
    // These details are printed in the label's colour and look cut out of the mark, so they have
    // to come after it.
    if (m == "circle")
      p.Fill(Stretched(Shape::Ring({0, 0}, 0.36f, 0.07f), fruit ? 1.0f : sx), accent);
    if (m == "leaf") {
      p.Fill(Stretched(Shape::Segment({-0.3f, -0.3f}, {0.3f, 0.3f}, 0.035f), fruit ? 1.0f : sx),
             accent);
    }
  }
  return p.ToImage(false);
}

engine::MeshData GoodsArt::BuildMesh(const GoodsDefinition& g, int tile) {
  const UvRegion tileUv = TileUv(tile);
  Plan plan = PlanShape(g, tileUv);
  engine::MeshData mesh;
  mesh.texture = LABEL_SHEET;
  // Wider than the foot: the darkest part hugs it, the rest fades onto the shelf round it.
  mesh.contactShadow = {g.size.x * 1.7f, g.size.z * 1.7f};
  // Goods stand upright on shelves whose floors tilt towards the viewer.
  mesh.contactShadowTilt = glm::radians(FurnitureArt::TILT_DEGREES);
  MeshBuilder builder(mesh);
  builder.AddLoft(plan.bands, plan.options);
  const float h = g.size.y, rx = g.size.x * 0.5f, rz = g.size.z * 0.5f;
  if (plan.fruit) {
    // Stem and leaf lean a little, as picked fruit does.
    size_t mark = builder.Mark();
    LoftBand stem;
    stem.color = STEM;
    stem.gloss = 0.1f;
    stem.uv = PlainUv();
    stem.rings = {{0.8f * h, 0.035f * g.size.x, 0.035f * g.size.x},
                  {0.98f * h, 0.025f * g.size.x, 0.025f * g.size.x}};
    LoftOptions options;
    options.segments = 6;
    options.capBottom = false;
    options.topColor = STEM;
    options.plainUv = PlainUv();
    builder.AddLoft({stem}, options);
    // The turn is about the origin at the fruit's foot, not the stem's own, so the stem also
    // shifts sideways: its lower end moves by about 0.14 of the height.
    builder.TransformSince(mark, glm::rotate(glm::mat4(1.0f), -0.18f, glm::vec3(0, 0, 1)));
    mark = builder.Mark();
    builder.AddEllipsoid({0, 0, 0}, {0.17f * g.size.x, 0.03f * g.size.x, 0.08f * g.size.x}, LEAF,
                         0.4f, PlainUv(), 8, 4);
    // Built at the origin so that the tilt, which applies first, turns the leaf about its own
    // centre before it is carried up to the stem.
    builder.TransformSince(mark,
                           glm::translate(glm::mat4(1.0f), {0.1f * g.size.x, 0.93f * h, 0.0f}) *
                               glm::rotate(glm::mat4(1.0f), 0.45f, glm::vec3(0, 0, 1)));
    // The sticker shows the tile's centre square, where the mark is printed.
    const float half = 0.5f * TILE_HEIGHT / TILE_WIDTH;
    UvRegion sticker{tileUv.At({0.5f - half, 0.0f}), tileUv.At({0.5f + half, 1.0f})};
    const float y = 0.47f * h;
    // Set slightly in front of the widest depth, so the flat disc does not sink into the skin.
    // White lets the tile's colours through.
    builder.AddDisc({0, y, rz * 1.005f}, {0, 0.05f, 1}, std::min(rx, h * 0.5f) * 0.42f, WHITE, 0.3f,
                    sticker, 12);
  }
  if (plan.cone) {
    // The body ends at 0.84 of the height with a blunt tip of radius 0.06 of the width; the ball,
    // with a radius of 0.15, covers it.
    builder.AddEllipsoid({0, 0.86f * h, 0}, glm::vec3(0.15f * g.size.x), g.accent, 0.2f, PlainUv(),
                         10, 6);
  }
  return mesh;
}

void GoodsArt::Register(engine::ArtLibrary& art, const GoodsCatalog& catalog) {
  engine::ImageData sheet(SHEET_SIZE, SHEET_SIZE, 4);
  // Unprinted surfaces multiply their colour by this white, so it has to be there before any mesh
  // is drawn.
  std::fill(sheet.pixels.begin(), sheet.pixels.end(), uint8_t{255});
  art.textures.AddTexture(LABEL_SHEET, std::move(sheet), true);
  engine::ArtLibrary* library = &art;
  // One tile fewer than the sheet holds: the last one contains the spot PlainUv samples and must
  // stay white.
  const int maxTiles = (SHEET_SIZE / TILE_WIDTH) * (SHEET_SIZE / TILE_HEIGHT) - 1;
  for (size_t i = 0; i < catalog.goods.size(); ++i) {
    // Copied so that the recipe can run after the catalog is gone. The library is held by pointer
    // instead, and has to stay where it is for as long as its recipes may run.
    const GoodsDefinition g = catalog.goods[i];
    const int tile = static_cast<int>(i) % maxTiles;
    art.meshes.AddRecipe("goods/" + std::to_string(g.id), [library, g, tile] {
      library->textures.UpdateRegion(LABEL_SHEET, PaintLabel(g), (tile % 4) * TILE_WIDTH,
                                     (tile / 4) * TILE_HEIGHT);
      return BuildMesh(g, tile);
    });
  }
}

}  // namespace game
