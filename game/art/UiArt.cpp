/*
 * Describes the interface's shapes and the effect pictures as recipes whose lambdas paint them
 * later, when a Painter is handed in. Coordinates have y pointing up, square pictures are laid out
 * within about -1 to 1, and wide or tall ones take their reach from HalfExtent. Within a lambda
 * later fills cover earlier ones, so the order of calls is the order of layers. Shapes uses only
 * white, greys and black, which take on a tint multiplied over them, while the clear flashes in
 * Effects carry their own colours.
 */
#include "game/art/UiArt.h"

#include <cmath>

#include "game/data/Sprites.h"

namespace game {
namespace {

using engine::Painter;
using engine::Shape;

constexpr float PI = 3.14159265358979f;
// The colour; Sprites::WHITE below is the name of a sprite.
const glm::vec4 WHITE{1, 1, 1, 1};

// A raised, rounded slab: a darker lip underneath, the face, and a gloss on top.
void Slab(Painter& p, glm::vec2 half, float radius, float lip, float gloss) {
  p.Shadow(Shape::Box({0, -lip * 0.6f}, half, radius), {0, -0.02f}, 0.06f, {0, 0, 0, 0.28f});
  // The lip and the face are each shortened by half the lip and shifted in opposite directions, so
  // together they fill exactly `half`. For the button (half height 0.9, lip 0.14) the lip spans
  // -0.9 to 0.76 and the face -0.76 to 0.9, which leaves a dark strip 0.14 high at the bottom.
  p.Fill(Shape::Box({0, -lip * 0.5f}, {half.x, half.y - lip * 0.5f}, radius),
         glm::vec4(0.7f, 0.7f, 0.7f, 1));
  Shape face = Shape::Box({0, lip * 0.5f}, {half.x, half.y - lip * 0.5f}, radius);
  p.Fill(face, Ink::Vertical(-half.y, glm::vec4(0.9f, 0.9f, 0.9f, 1), half.y, WHITE));
  // A gloss of zero leaves the face matt. Otherwise the ellipse reaches above the slab, and Shine
  // trims it to the face.
  if (gloss > 0.0f) {
    Ink::Shine(p, face, {0, half.y * 0.75f}, {half.x * 0.95f, half.y * 0.45f}, gloss);
  }
}

// Spreads `count` rays evenly round the centre, each widening from 0.04 to twice `width` at radius
// 1. With 14 rays of 0.16 they stand about 0.45 radians apart and fill about 0.32 of that, so
// clear gaps remain; a larger count or width closes them.
void Rays(Painter& p, int count, float width) {
  for (int i = 0; i < count; ++i) {
    const float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(count);
    const glm::vec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x);
    // `n` is `d` turned a quarter turn, so it gives the ray its width. The corners run round the
    // outline in order; swapping two would make the edges cross. The gradient is clear by radius
    // 1, which hides the flat outer end.
    Shape ray = Shape::Polygon({n * 0.02f, d * 1.0f + n * width, d * 1.0f - n * width, -n * 0.02f});
    p.Fill(ray,
           engine::RadialGradient({0, 0}, 1.0f, glm::vec4(1, 1, 1, 0.9f), glm::vec4(1, 1, 1, 0)));
  }
}

// Two thin diamonds crossed at `c`, with tips at distance `r` and waists of 0.18 r to each side.
// Both cover the centre, so a see-through colour would look denser there.
void Sparkle(Painter& p, glm::vec2 c, float r, glm::vec4 color) {
  p.Fill(Shape::Polygon({c + glm::vec2(0, r), c + glm::vec2(r * 0.18f, 0), c + glm::vec2(0, -r),
                         c + glm::vec2(-r * 0.18f, 0)}),
         color);
  p.Fill(Shape::Polygon({c + glm::vec2(r, 0), c + glm::vec2(0, r * 0.18f), c + glm::vec2(-r, 0),
                         c + glm::vec2(0, -r * 0.18f)}),
         color);
}

}  // namespace

// Each recipe gives name, painted pixels, native size, borders and paint function, in that order.
// Borders are in canvas units, not pixels: the panel has 144 pixels for 96 units, so its border of
// 36 units covers 54 pixels.
std::vector<SpriteRecipe> UiArt::Shapes() {
  std::vector<SpriteRecipe> r;
  // The border must hold the whole rounded corner or stretching would distort it. 36 of the 48
  // units from edge to centre put its inner edge at 0.25, and the corners only start to curve
  // beyond that, at 0.42 across for the widest box.
  r.push_back(
      {Sprites::PANEL, {144, 144}, {96, 96}, {36, 36, 36, 36}, [](Painter& p) {
         p.Shadow(Shape::Box({0, 0}, {0.9f, 0.88f}, 0.5f), {0, -0.05f}, 0.06f, {0, 0, 0, 0.3f});
         p.Fill(Shape::Box({0, -0.02f}, {0.92f, 0.9f}, 0.5f), glm::vec4(0.8f, 0.8f, 0.8f, 1));
         p.Fill(Shape::Box({0, 0.04f}, {0.92f, 0.84f}, 0.48f), WHITE);
         p.Stroke(Shape::Box({0, 0.04f}, {0.84f, 0.76f}, 0.42f), 0.025f, glm::vec4(1, 1, 1, 0.6f));
       }});
  r.push_back({Sprites::PANEL_OUTLINE, {144, 144}, {96, 96}, {36, 36, 36, 36}, [](Painter& p) {
                 p.Stroke(Shape::Box({0, 0}, {0.88f, 0.88f}, 0.5f), 0.1f, WHITE);
               }});
  r.push_back({Sprites::BUTTON, {120, 120}, {80, 80}, {30, 30, 30, 30}, [](Painter& p) {
                 Slab(p, {0.94f, 0.9f}, 0.45f, 0.14f, 0.35f);
               }});
  // The corner radius equals the half height, which makes the ends half circles. Borders of 32
  // units, half the native height, hold those ends, so only the middle stretches in width.
  r.push_back({Sprites::PILL, {192, 96}, {128, 64}, {32, 32, 32, 32}, [](Painter& p) {
                 const glm::vec2 h = p.HalfExtent();
                 Shape pill = Shape::Box({0, 0}, {h.x - 0.03f, 0.95f}, 0.95f);
                 p.Fill(pill, WHITE);
               }});
  r.push_back({Sprites::BAR_BG, {96, 48}, {64, 32}, {16, 16, 16, 16}, [](Painter& p) {
                 const glm::vec2 h = p.HalfExtent();
                 p.Fill(Shape::Box({0, 0}, {h.x - 0.04f, 0.94f}, 0.94f), WHITE);
               }});
  // Has the same outline and borders as BAR_BG so that the two line up at equal sizes; change them
  // together.
  r.push_back({Sprites::BAR_FILL, {96, 48}, {64, 32}, {16, 16, 16, 16}, [](Painter& p) {
                 const glm::vec2 h = p.HalfExtent();
                 Shape bar = Shape::Box({0, 0}, {h.x - 0.04f, 0.94f}, 0.94f);
                 p.Fill(bar, Ink::Vertical(-1, glm::vec4(0.82f, 0.82f, 0.82f, 1), 1, WHITE));
                 // The ellipse is wider than the bar, so the shine runs the full length and is cut
                 // by the rounded ends.
                 Ink::Shine(p, bar, {0, 0.5f}, {h.x * 1.2f, 0.32f}, 0.5f);
               }});
  // Slab's layering made with discs: the dark one reaches down to -0.97 and the face to -0.86,
  // leaving a lip of 0.11 at the bottom.
  r.push_back({Sprites::CIRCLE, {144, 144}, {96, 96}, {0, 0, 0, 0}, [](Painter& p) {
                 p.Shadow(Shape::Circle({0, -0.06f}, 0.9f), {0, -0.02f}, 0.06f, {0, 0, 0, 0.3f});
                 p.Fill(Shape::Circle({0, -0.05f}, 0.92f), glm::vec4(0.7f, 0.7f, 0.7f, 1));
                 Shape face = Shape::Circle({0, 0.04f}, 0.9f);
                 p.Fill(face, Ink::Vertical(-0.9f, glm::vec4(0.9f, 0.9f, 0.9f, 1), 0.9f, WHITE));
                 Ink::Shine(p, face, {0, 0.55f}, {0.7f, 0.38f}, 0.35f);
               }});
  r.push_back({Sprites::RING, {144, 144}, {96, 96}, {0, 0, 0, 0}, [](Painter& p) {
                 p.Fill(Shape::Ring({0, 0}, 0.85f, 0.16f), WHITE);
               }});
  // The fade reaches zero exactly at the circle's edge, so no rim shows.
  r.push_back(
      {Sprites::GLOW, {128, 128}, {128, 128}, {0, 0, 0, 0}, [](Painter& p) {
         p.Fill(Shape::Circle({0, 0}, 1.0f),
                engine::RadialGradient({0, 0}, 1.0f, glm::vec4(1, 1, 1, 1), glm::vec4(1, 1, 1, 0)));
       }});
  r.push_back({Sprites::RAYS, {256, 256}, {512, 512}, {0, 0, 0, 0}, [](Painter& p) {
                 Rays(p, 14, 0.16f);
               }});
  // Only the sides have borders. 62 of 400 units is slightly more than the 1.0 painter units the
  // tails reach inwards, so tails and folds keep their width while the middle of the band
  // stretches.
  r.push_back({Sprites::BANNER, {384, 112}, {400, 110}, {62, 0, 62, 0}, [](Painter& p) {
                 const float hx = p.HalfExtent().x;
                 // `s` mirrors the x coordinates, so one description draws both ends.
                 for (float s : {-1.0f, 1.0f}) {
                   // The tails: folded behind the band, notched at the ends.
                   Shape tail = Shape::Polygon({{s * hx, 0.42f},
                                                {s * (hx - 1.0f), 0.42f},
                                                {s * (hx - 1.0f), -0.8f},
                                                {s * hx, -0.8f},
                                                {s * (hx - 0.38f), -0.19f}});
                   p.Fill(tail, glm::vec4(0.72f, 0.72f, 0.72f, 1));
                   // The shaded underside of the fold. It shows below the band, whose lower edge
                   // is at -0.58; the triangle's tip at -0.55 tucks just behind it.
                   p.Fill(Shape::Polygon({{s * (hx - 1.0f), -0.8f},
                                          {s * (hx - 0.62f), -0.55f},
                                          {s * (hx - 0.62f), -0.8f}}),
                          glm::vec4(0.5f, 0.5f, 0.5f, 1));
                 }
                 // Painted after the tails to cover their inner parts: the tails start 1.0 in from
                 // the edge and the band 0.62 in, so they overlap by 0.38.
                 Shape band = Shape::Box({0, 0.08f}, {hx - 0.62f, 0.66f}, 0.1f);
                 p.Shadow(band, {0, -0.06f}, 0.05f, {0, 0, 0, 0.3f});
                 p.Fill(band, Ink::Vertical(-0.6f, glm::vec4(0.86f, 0.86f, 0.86f, 1), 0.7f, WHITE));
                 Ink::Shine(p, band, {0, 0.62f}, {hx, 0.3f}, 0.3f);
               }});
  // One sixth of a disc, pointing up, so six copies turned by 60 degrees each make a full wheel.
  r.push_back({Sprites::WEDGE, {256, 256}, {256, 256}, {0, 0, 0, 0}, [](Painter& p) {
                 std::vector<glm::vec2> fan = {{0, 0}};
                 for (int i = 0; i <= 6; ++i) {
                   // Runs from 60 to 120 degrees in steps of 10, which takes seven points.
                   const float a = PI * (0.5f - 1.0f / 6.0f + static_cast<float>(i) / 18.0f);
                   fan.push_back(1.05f * glm::vec2(std::cos(a), std::sin(a)));
                 }
                 // The fan's straight outer edges lie at 1.046 or further out, beyond the circle
                 // of 0.98, so the circle alone forms the curved rim. A fan radius too close to
                 // 0.98 would flatten it.
                 Shape wedge = Shape::Polygon(fan).Intersect(Shape::Circle({0, 0}, 0.98f));
                 p.Fill(wedge, engine::RadialGradient({0, 0}, 0.98f,
                                                      glm::vec4(0.82f, 0.82f, 0.82f, 1), WHITE));
                 // A light seam along both straight edges keeps neighbouring segments apart.
                 p.Stroke(wedge, 0.02f, glm::vec4(1, 1, 1, 0.9f));
               }});
  r.push_back({Sprites::WHITE, {8, 8}, {8, 8}, {0, 0, 0, 0}, [](Painter& p) { p.Clear(WHITE); }});
  r.push_back({Sprites::SHADOW, {128, 128}, {128, 128}, {0, 0, 0, 0}, [](Painter& p) {
                 p.Fill(Shape::Circle({0, 0}, 1.0f),
                        engine::RadialGradient({0, 0}, 1.0f, glm::vec4(0, 0, 0, 0.55f),
                                               glm::vec4(0, 0, 0, 0)));
               }});
  r.push_back(
      {Sprites::CURTAIN, {128, 256}, {240, 480}, {0, 0, 0, 0}, [](Painter& p) {
         const glm::vec2 h = p.HalfExtent();
         p.Fill(Shape::Box({0, 0}, h), [](glm::vec2 q) {
           // Brightness stays between 0.72 and 1. Folds repeat about every 0.7 units across, and
           // the sine of the height shifts them by up to 0.07 units, so they waver instead of
           // hanging dead straight.
           const float fold = 0.86f + 0.14f * std::cos(q.x * 9.0f + 0.6f * std::sin(q.y * 2.0f));
           return glm::vec4(fold, fold, fold, 1.0f);
         });
         // A hem 0.2 units high along the bottom edge, as dark as the deepest fold.
         p.Fill(Shape::Box({0, -h.y + 0.1f}, {h.x, 0.1f}), glm::vec4(0.72f, 0.72f, 0.72f, 1));
       }});
  return r;
}

std::vector<SpriteRecipe> UiArt::Effects() {
  std::vector<SpriteRecipe> r;
  // Layered from the back: a wide glow that fades out, the eight-pointed star, then a white core
  // over its middle.
  r.push_back({Sprites::CLEAR_FLASHES[0], {256, 256}, {256, 256}, {0, 0, 0, 0}, [](Painter& p) {
                 p.Fill(Shape::Circle({0, 0}, 1.0f),
                        engine::RadialGradient({0, 0}, 1.0f, glm::vec4(1, 0.92f, 0.55f, 0.8f),
                                               glm::vec4(1, 0.8f, 0.3f, 0)));
                 p.Fill(Shape::Star({0, 0}, 0.95f, 0.34f, 8),
                        engine::RadialGradient({0, 0}, 0.95f, glm::vec4(1, 1, 0.9f, 1),
                                               glm::vec4(1, 0.78f, 0.25f, 0.9f)));
                 p.Fill(Shape::Circle({0, 0}, 0.26f), glm::vec4(1, 1, 1, 1), 0.08f);
               }});
  r.push_back(
      {Sprites::CLEAR_FLASHES[1], {256, 256}, {256, 256}, {0, 0, 0, 0}, [](Painter& p) {
         p.Fill(Shape::Ring({0, 0}, 0.72f, 0.12f), glm::vec4(0.6f, 0.95f, 1.0f, 0.85f), 0.03f);
         for (int i = 0; i < 8; ++i) {
           // The sparkles sit on the ring's own radius, 45 degrees apart, turned by 0.2 radians so
           // that none lies straight above or beside the centre. Large and small alternate, and
           // the large ones reach at most 0.72 + 0.28 = 1.0.
           const float a = 2.0f * PI * static_cast<float>(i) / 8.0f + 0.2f;
           Sparkle(p, 0.72f * glm::vec2(std::cos(a), std::sin(a)), i % 2 ? 0.2f : 0.28f,
                   glm::vec4(1, 1, 0.85f, 1));
         }
         Sparkle(p, {0, 0}, 0.5f, glm::vec4(1, 1, 1, 1));
       }});
  r.push_back({Sprites::CLEAR_FLASHES[2], {256, 256}, {256, 256}, {0, 0, 0, 0}, [](Painter& p) {
                 const glm::vec2 puffs[6] = {{-0.4f, -0.1f}, {0.4f, -0.12f},  {0, 0.3f},
                                             {-0.2f, -0.4f}, {0.25f, -0.42f}, {0, 0}};
                 // All the blue discs are painted before any white one. In a single loop the blue
                 // edge of a later puff would cut across the white of an earlier one, and the
                 // cloud would not read as one mass.
                 for (glm::vec2 c : puffs)
                   p.Fill(Shape::Circle(c, 0.42f), glm::vec4(0.75f, 0.9f, 1, 0.9f));
                 // The white discs sit 0.05 higher, so the blue shows 0.13 below each puff but
                 // only 0.03 above it, like shade on the underside.
                 for (glm::vec2 c : puffs)
                   p.Fill(Shape::Circle(c + glm::vec2(0, 0.05f), 0.34f), glm::vec4(1, 1, 1, 1));
                 for (glm::vec2 c :
                      {glm::vec2(-0.72f, 0.5f), glm::vec2(0.7f, 0.55f), glm::vec2(0.05f, 0.85f)}) {
                   p.Fill(Shape::Star(c, 0.16f, 0.07f, 5), glm::vec4(1, 0.85f, 0.25f, 1));
                 }
               }});
  // The faint halo goes down first, so the sparkle's thin points stay solid white and reach beyond
  // it.
  r.push_back({SPARK, {64, 64}, {32, 32}, {0, 0, 0, 0}, [](Painter& p) {
                 p.Fill(Shape::Circle({0, 0}, 0.6f),
                        engine::RadialGradient({0, 0}, 0.6f, glm::vec4(1, 1, 1, 0.6f),
                                               glm::vec4(1, 1, 1, 0)));
                 Sparkle(p, {0, 0}, 0.95f, glm::vec4(1, 1, 1, 1));
               }});
  // The same falloff as GLOW, painted small, with two pixels to each canvas unit.
  r.push_back(
      {DOT, {32, 32}, {16, 16}, {0, 0, 0, 0}, [](Painter& p) {
         p.Fill(Shape::Circle({0, 0}, 1.0f),
                engine::RadialGradient({0, 0}, 1.0f, glm::vec4(1, 1, 1, 1), glm::vec4(1, 1, 1, 0)));
       }});
  return r;
}

}  // namespace game
