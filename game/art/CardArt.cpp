/*
 * Builds the recipes for the album's card pictures and for the stamps, each pairing a sprite name
 * and sizes with a function that paints it on a Painter. One constant table of themes drives both
 * lists: it supplies the colours, the backdrop and the motifs of a package. When such a function
 * runs, it lays down the frame or the paper, then the backdrop clipped to a window, then the
 * motif, and the order matters because later shapes cover earlier ones. The functions hold
 * references into the theme table, which lives until the program ends, so they may run long after
 * the lists were built.
 */
#include "game/art/CardArt.h"

#include <array>
#include <cmath>

#include "game/data/Sprites.h"

namespace game {
namespace {

using engine::Painter;
using engine::Shape;

constexpr float PI = 3.14159265358979f;
// Outline width for the main shapes of a motif; small details pass their own thinner value, from
// 0.018 to 0.03.
constexpr float LINE = 0.035f;

// The fourth component is alpha. Scaling a colour scales alpha with it, so WOOD * 0.7f has alpha
// 0.7 and is not just a darker brown. Where a full alpha matters, the code adds the missing part
// back, as in ground * 0.9f + 0.1f.
glm::vec4 Rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }
// Angles are in radians from the positive x axis. As y grows upwards in these pictures, they run
// anticlockwise: Polar(0.5f, PI / 2) is about (0, 0.5), straight up.
glm::vec2 Polar(float radius, float angle) {
  return radius * glm::vec2(std::cos(angle), std::sin(angle));
}

const glm::vec4 WHITE = Rgb(1, 1, 1);
const glm::vec4 INK = Ink::OUTLINE;
const glm::vec4 LEAF = Rgb(0.32f, 0.68f, 0.3f);
const glm::vec4 WOOD = Rgb(0.6f, 0.38f, 0.2f);
const glm::vec4 GOLD = Rgb(1.0f, 0.8f, 0.22f);
const glm::vec4 RED = Rgb(0.92f, 0.3f, 0.28f);

// What a picture shows; each album package draws eight of these on its theme's backdrop.
enum class Motif {
  // The values stand in the order of the theme table, eight to a theme, but nothing computes with
  // them. SUN has the value zero, which is what a theme's list yields for entries left out.
  SUN,
  ICE_CREAM,
  BEACH_BALL,
  KITE,
  LEMONADE,
  SUNGLASSES,
  SANDCASTLE,
  PARASOL,
  FLOWER,
  TREE,
  BUTTERFLY,
  LADYBUG,
  MUSHROOM,
  CLOVER,
  BIRD,
  COTTAGE,
  LIGHTHOUSE,
  BOAT,
  ANCHOR,
  FISH,
  GULL,
  LIFEBUOY,
  CRAB,
  SHELL,
  LANTERN,
  MOON,
  FIREWORK,
  STALL,
  NOODLES,
  BALLOON,
  TEA,
  SKEWER,
  MOUNTAIN,
  SNOWFLAKE,
  SNOWMAN,
  PINE,
  CABIN,
  MITTEN,
  COCOA,
  BOBBLE_HAT,
  SPICE_JAR,
  CHILI,
  ANISE,
  PALM,
  OIL_LAMP,
  SPICE_SACK,
  TEAPOT,
  CINNAMON,
  CORAL,
  STARFISH,
  TURTLE,
  OCTOPUS,
  BUBBLES,
  JELLYFISH,
  SEAWEED,
  PEARL,
  WHEAT,
  PUMPKIN,
  APPLE,
  BASKET,
  CORN,
  SUNFLOWER,
  BARN,
  PEAR,
};

// Selects a branch in PaintBackdrop; the fish motif also looks at it to choose its colour.
enum class Backdrop { BEACH, MEADOW, HARBOUR, NIGHT, SNOW, DUNES, REEF, FIELD };

// Filled by position in the table below. The five colours share one type, so two swapped entries
// still compile and show up only in the picture.
struct Theme {
  glm::vec4 skyTop, skyBottom, ground, frame, accent;
  Backdrop backdrop;
  // Must name CARDS motifs: a shorter list still compiles, and the remaining entries become SUN.
  // Card n uses entry n - 1.
  std::array<Motif, CardArt::CARDS> cards;  // the first is the stamp's picture too
};

// One theme per stamp, in the stamps' order: Sunny Days, Green Meadow, Blue Harbour, Night
// Market, Snowy Peaks, Spice Road, Coral Reef, Golden Harvest.
const Theme THEMES[CardArt::PACKAGES] = {
    {Rgb(1.0f, 0.9f, 0.55f),
     Rgb(1.0f, 0.75f, 0.45f),
     Rgb(0.98f, 0.84f, 0.55f),
     Rgb(0.9f, 0.5f, 0.2f),
     Rgb(0.95f, 0.35f, 0.3f),
     Backdrop::BEACH,
     {Motif::SUN, Motif::ICE_CREAM, Motif::BEACH_BALL, Motif::KITE, Motif::LEMONADE,
      Motif::SUNGLASSES, Motif::SANDCASTLE, Motif::PARASOL}},
    {Rgb(0.78f, 0.93f, 1.0f),
     Rgb(0.85f, 0.96f, 0.8f),
     Rgb(0.42f, 0.75f, 0.35f),
     Rgb(0.25f, 0.55f, 0.25f),
     Rgb(0.95f, 0.45f, 0.6f),
     Backdrop::MEADOW,
     {Motif::FLOWER, Motif::TREE, Motif::BUTTERFLY, Motif::LADYBUG, Motif::MUSHROOM, Motif::CLOVER,
      Motif::BIRD, Motif::COTTAGE}},
    {Rgb(0.6f, 0.82f, 1.0f),
     Rgb(0.85f, 0.94f, 1.0f),
     Rgb(0.2f, 0.5f, 0.85f),
     Rgb(0.15f, 0.33f, 0.65f),
     Rgb(0.95f, 0.35f, 0.3f),
     Backdrop::HARBOUR,
     {Motif::LIGHTHOUSE, Motif::BOAT, Motif::ANCHOR, Motif::FISH, Motif::GULL, Motif::LIFEBUOY,
      Motif::CRAB, Motif::SHELL}},
    {Rgb(0.12f, 0.12f, 0.32f),
     Rgb(0.35f, 0.22f, 0.48f),
     Rgb(0.22f, 0.14f, 0.3f),
     Rgb(0.3f, 0.18f, 0.45f),
     Rgb(1.0f, 0.45f, 0.3f),
     Backdrop::NIGHT,
     {Motif::LANTERN, Motif::MOON, Motif::FIREWORK, Motif::STALL, Motif::NOODLES, Motif::BALLOON,
      Motif::TEA, Motif::SKEWER}},
    {Rgb(0.62f, 0.78f, 0.95f),
     Rgb(0.88f, 0.94f, 1.0f),
     Rgb(0.97f, 0.98f, 1.0f),
     Rgb(0.4f, 0.52f, 0.72f),
     Rgb(0.85f, 0.25f, 0.3f),
     Backdrop::SNOW,
     {Motif::MOUNTAIN, Motif::SNOWFLAKE, Motif::SNOWMAN, Motif::PINE, Motif::CABIN, Motif::MITTEN,
      Motif::COCOA, Motif::BOBBLE_HAT}},
    {Rgb(1.0f, 0.7f, 0.4f),
     Rgb(1.0f, 0.86f, 0.6f),
     Rgb(0.9f, 0.62f, 0.32f),
     Rgb(0.7f, 0.32f, 0.15f),
     Rgb(0.85f, 0.2f, 0.15f),
     Backdrop::DUNES,
     {Motif::SPICE_JAR, Motif::CHILI, Motif::ANISE, Motif::PALM, Motif::OIL_LAMP, Motif::SPICE_SACK,
      Motif::TEAPOT, Motif::CINNAMON}},
    {Rgb(0.25f, 0.7f, 0.8f),
     Rgb(0.1f, 0.42f, 0.62f),
     Rgb(0.95f, 0.86f, 0.62f),
     Rgb(0.1f, 0.45f, 0.55f),
     Rgb(1.0f, 0.5f, 0.45f),
     Backdrop::REEF,
     {Motif::CORAL, Motif::STARFISH, Motif::TURTLE, Motif::OCTOPUS, Motif::BUBBLES,
      Motif::JELLYFISH, Motif::SEAWEED, Motif::PEARL}},
    {Rgb(1.0f, 0.88f, 0.5f),
     Rgb(1.0f, 0.95f, 0.75f),
     Rgb(0.85f, 0.65f, 0.25f),
     Rgb(0.65f, 0.42f, 0.12f),
     Rgb(0.95f, 0.55f, 0.15f),
     Backdrop::FIELD,
     {Motif::WHEAT, Motif::PUMPKIN, Motif::APPLE, Motif::BASKET, Motif::CORN, Motif::SUNFLOWER,
      Motif::BARN, Motif::PEAR}},
};

// The scene behind a motif, clipped to the picture's window.
void PaintBackdrop(Painter& p, const Shape& window, const Theme& t) {
  // The origin is the centre of the picture, which reaches from -h to h on both axes.
  const glm::vec2 h = p.HalfExtent();
  // The gradient covers the whole window, so the branches below add just the land, the water and
  // whatever hangs in the sky.
  p.Fill(window, Ink::Vertical(-h.y, t.skyBottom, h.y, t.skyTop));
  // Scene shapes go through this helper, which cuts them to the window. They can therefore be
  // drawn wider than the picture without spilling onto the frame.
  auto ground = [&](const Shape& shape, glm::vec4 color) {
    p.Fill(window.Intersect(shape), color);
  };
  // The lower edge of the whole picture, not of the window. A card's window begins 0.28 above it
  // and a stamp's 0.16, so that much of any ground shape is hidden.
  const float floor = -h.y;
  switch (t.backdrop) {
    case Backdrop::BEACH:
      // The ellipse's centre lies 0.2 below the floor and its vertical radius is 0.75, so the sand
      // crests at 0.55 above the floor.
      ground(Shape::Ellipse({0.1f, floor - 0.2f}, {h.x * 1.8f, 0.75f}), t.ground);
      break;
    case Backdrop::MEADOW:
      // The far hill is drawn first and lightened: 0.42 becomes 0.42 * 0.9 + 0.1 = 0.478, and
      // alpha comes out at 1 again. The near hill then overlaps it with the plain ground colour.
      ground(Shape::Ellipse({-0.5f, floor - 0.1f}, {h.x * 1.2f, 0.7f}), t.ground * 0.9f + 0.1f);
      ground(Shape::Ellipse({0.6f, floor - 0.25f}, {h.x * 1.3f, 0.75f}), t.ground);
      break;
    case Backdrop::HARBOUR:
      ground(Shape::Box({0, floor}, {h.x, 0.55f}), t.ground);
      // Each half circle has radius 0.15 and spans x to x + 0.3, so the crests meet end to end
      // along the waterline. The last one may run past the right edge, where the window cuts it
      // off.
      for (float x = -h.x; x < h.x; x += 0.3f) {
        ground(Shape::Arc({x + 0.15f, floor + 0.55f}, 0.15f, 0.0f, PI, 0.025f), WHITE * 0.9f);
      }
      break;
    case Backdrop::NIGHT:
      // The remainders scatter the stars without a random source, so the picture is the same on
      // each run. Multiplying i by 7 and by 5 makes neighbours in the loop land apart, and the
      // second remainder keeps the stars between h.y - 0.1 and -0.1.
      for (int i = 0; i < 14; ++i) {
        const glm::vec2 at(std::fmod(0.37f * static_cast<float>(i * 7), 2.0f * h.x) - h.x,
                           h.y - 0.1f - std::fmod(0.23f * static_cast<float>(i * 5), h.y));
        // The radius cycles through 0.018, 0.028 and 0.038.
        ground(Shape::Circle(at, 0.018f + 0.01f * static_cast<float>(i % 3)), WHITE * 0.9f);
      }
      ground(Shape::Box({0, floor}, {h.x, 0.42f}), t.ground);
      break;
    case Backdrop::SNOW:
      // A distant ridge: the first four points are its skyline, the last two close it along the
      // floor. The snowfield drawn after it covers its foot.
      ground(Shape::Polygon({{-h.x, floor + 0.2f},
                             {-0.3f, 0.1f},
                             {0.3f, -0.3f},
                             {h.x, 0.2f},
                             {h.x, floor},
                             {-h.x, floor}}),
             Rgb(0.72f, 0.8f, 0.93f));
      ground(Shape::Ellipse({0, floor - 0.2f}, {h.x * 1.6f, 0.7f}), t.ground);
      break;
    case Backdrop::DUNES:
      // As in the meadow, the paler dune is the far one and has to come first. It crests at 0.55
      // above the floor, the near one at 0.42.
      ground(Shape::Ellipse({-0.6f, floor - 0.05f}, {h.x, 0.6f}), t.ground * 0.9f + 0.1f);
      ground(Shape::Ellipse({0.5f, floor - 0.2f}, {h.x * 1.2f, 0.62f}), t.ground);
      // Placed from the top edge rather than the centre, so it stays in the sky whatever the
      // picture's height.
      ground(Shape::Circle({0.55f, h.y - 0.35f}, 0.18f), Rgb(1, 0.95f, 0.7f, 0.8f));
      break;
    case Backdrop::REEF:
      // Shafts of light slanting to the right and widening from 0.17 at the top to 0.25 at the
      // floor. Their alpha of 0.1 lets the water show through, and the sand drawn afterwards hides
      // their lower ends.
      for (float x : {-0.5f, 0.05f, 0.55f}) {
        ground(Shape::Polygon(
                   {{x - 0.05f, h.y}, {x + 0.12f, h.y}, {x + 0.35f, floor}, {x + 0.1f, floor}}),
               Rgb(1, 1, 1, 0.1f));
      }
      ground(Shape::Ellipse({0, floor - 0.25f}, {h.x * 1.6f, 0.62f}), t.ground);
      break;
    case Backdrop::FIELD:
      ground(Shape::Box({0, floor}, {h.x, 0.6f}), t.ground);
      // Furrows at 0.1, 0.24, 0.38 and 0.52 above the floor. Each rises by 0.03 towards the right,
      // which still leaves the highest below the field's edge at 0.6.
      for (float y = floor + 0.1f; y < floor + 0.6f; y += 0.14f) {
        ground(Shape::Segment({-h.x, y}, {h.x, y + 0.03f}, 0.015f), t.ground * 0.8f);
      }
      break;
  }
}

void Petals(Painter& p, glm::vec2 c, int count, float reach, float size, glm::vec4 color) {
  for (int i = 0; i < count; ++i) {
    const float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(count);
    Ink::Outlined(p, Shape::Circle(c + Polar(reach, a), size), color, 0.025f);
  }
}

// Paints one motif around the origin, over whatever is already there. The coordinates are fixed
// numbers, not fractions of the picture's size, so the same drawing serves cards and stamps, and
// nothing clips it to the window. Within a case, parts further back are drawn first. There is no
// default, so a motif without a case would draw nothing.
void Draw(Painter& p, Motif m, const Theme& t) {
  switch (m) {
    // Sunny days.
    case Motif::SUN:
      // Twelve rays, 30 degrees apart, from 0.45 to 0.62 around the disc's centre. The disc's
      // radius of 0.36 leaves a gap before the rays begin.
      for (int i = 0; i < 12; ++i) {
        const float a = PI * static_cast<float>(i) / 6.0f;
        p.Fill(Shape::Segment(glm::vec2(0, 0.1f) + Polar(0.45f, a),
                              glm::vec2(0, 0.1f) + Polar(0.62f, a), 0.05f),
               Rgb(1, 0.72f, 0.15f));
      }
      Ink::Outlined(p, Shape::Circle({0, 0.1f}, 0.36f), GOLD, LINE);
      // Angles between PI and 2 PI lie on the lower half of a circle, which turns this arc into a
      // smile.
      p.Fill(Shape::Arc({0, 0.08f}, 0.16f, PI * 1.15f, PI * 1.85f, 0.03f), INK);
      break;
    case Motif::ICE_CREAM:
      Ink::Outlined(p, Shape::Polygon({{-0.22f, 0.05f}, {0.22f, 0.05f}, {0, -0.55f}}),
                    Rgb(0.9f, 0.68f, 0.38f), LINE);
      // The scoop reaches down to -0.04 while the cone's rim is at 0.05, so it must come after the
      // cone to sit over it.
      Ink::Outlined(p, Shape::Circle({0, 0.2f}, 0.24f), Rgb(1, 0.7f, 0.8f), LINE);
      Ink::Outlined(p, Shape::Circle({0.05f, 0.45f}, 0.17f), Rgb(0.75f, 0.5f, 0.3f), LINE);
      p.Fill(Shape::Circle({0.05f, 0.66f}, 0.06f), RED);
      break;
    case Motif::BEACH_BALL: {
      const Shape ball = Shape::Circle({0, 0.05f}, 0.45f);
      Ink::Outlined(p, ball, WHITE, LINE);
      // Each ellipse runs across the whole ball, so three of them, turned by 120 degrees, give six
      // coloured segments. Removing the small circle keeps the hub white, and the intersection
      // holds the colour inside the ball.
      for (int i = 0; i < 3; ++i) {
        const float a = 2.0f * PI * static_cast<float>(i) / 3.0f;
        p.Fill(ball.Intersect(Shape::Ellipse({0, 0.05f}, {0.16f, 0.45f})
                                  .Rotated(a, {0, 0.05f})
                                  .Subtract(Shape::Circle({0, 0.05f}, 0.08f))),
               i == 0 ? RED : (i == 1 ? Rgb(0.2f, 0.55f, 0.95f) : GOLD));
      }
      // The highlight goes on after the segments, which would otherwise paint over it.
      Ink::Shine(p, ball, {-0.18f, 0.25f}, {0.12f, 0.08f}, 0.6f);
      break;
    }
    case Motif::KITE:
      p.Fill(Shape::Segment({0, -0.2f}, {-0.25f, -0.6f}, 0.012f), INK);
      for (float y : {-0.32f, -0.45f})
        p.Fill(Shape::Box({-0.09f - 0.35f * (y + 0.2f), y}, {0.05f, 0.03f}, 0.02f), t.accent);
      Ink::Outlined(p, Shape::Polygon({{0, 0.6f}, {0.32f, 0.15f}, {0, -0.2f}, {-0.32f, 0.15f}}),
                    t.accent, LINE);
      // Two opposite quarters turn gold over the accent colour; both triangles meet at (0, 0.15),
      // where the kite's diagonals cross.
      p.Fill(Shape::Polygon({{0, 0.6f}, {0.32f, 0.15f}, {0, 0.15f}}), GOLD);
      p.Fill(Shape::Polygon({{0, -0.2f}, {-0.32f, 0.15f}, {0, 0.15f}}), GOLD);
      break;
    case Motif::LEMONADE:
      Ink::Outlined(
          p, Shape::Polygon({{-0.25f, 0.35f}, {0.25f, 0.35f}, {0.19f, -0.5f}, {-0.19f, -0.5f}}),
          Rgb(0.85f, 0.95f, 1.0f, 1), LINE);
      // The drink is inset from the glass and stops at 0.2, so the rim at 0.35 shows empty glass
      // above it. The straw follows, or the drink would hide its lower end.
      p.Fill(Shape::Polygon({{-0.23f, 0.2f}, {0.23f, 0.2f}, {0.18f, -0.46f}, {-0.18f, -0.46f}}),
             Rgb(1, 0.9f, 0.35f));
      p.Fill(Shape::Segment({0.08f, 0.1f}, {0.2f, 0.62f}, 0.03f), RED);
      // The slice is centred on the glass's upper left corner, so it appears stuck on the rim.
      Ink::Outlined(p, Shape::Circle({-0.25f, 0.35f}, 0.14f), Rgb(1, 0.85f, 0.2f), 0.025f);
      p.Fill(Shape::Circle({-0.25f, 0.35f}, 0.09f), Rgb(1, 0.95f, 0.6f));
      break;
    case Motif::SUNGLASSES:
      // One bar runs behind both lenses; what remains visible is the bridge and the two arms.
      p.Fill(Shape::Segment({-0.55f, 0.15f}, {0.55f, 0.15f}, 0.035f), INK);
      for (float x : {-0.27f, 0.27f}) {
        const Shape lens = Shape::Box({x, 0.0f}, {0.22f, 0.16f}, 0.12f);
        Ink::Outlined(p, lens, Rgb(0.15f, 0.15f, 0.25f), LINE);
        Ink::Shine(p, lens, {x - 0.08f, 0.06f}, {0.07f, 0.04f}, 0.5f);
      }
      break;
    case Motif::SANDCASTLE: {
      const glm::vec4 sand = Rgb(0.95f, 0.75f, 0.45f);
      // Walls, keep and turrets are joined before outlining, so a single line runs around the
      // castle and none crosses it. The turrets reach down to -0.06, below the wall's top at
      // -0.03, to leave no gap.
      Shape castle = Shape::Box({0, -0.25f}, {0.45f, 0.22f});
      castle = castle.Union(Shape::Box({0, 0.1f}, {0.2f, 0.2f}));
      for (float x : {-0.36f, 0.36f}) castle = castle.Union(Shape::Box({x, 0.02f}, {0.09f, 0.08f}));
      Ink::Outlined(p, castle, sand, LINE);
      // Multiplying by 0.7 also lowers alpha to 0.7, and the added 0.3 restores it to 1: the door
      // is opaque, with red at 0.95 * 0.7 = 0.665.
      p.Fill(Shape::Box({0, -0.34f}, {0.08f, 0.13f}, 0.07f),
             sand * 0.7f + glm::vec4(0, 0, 0, 0.3f));
      p.Fill(Shape::Segment({0, 0.3f}, {0, 0.6f}, 0.015f), INK);
      p.Fill(Shape::Polygon({{0.01f, 0.6f}, {0.22f, 0.52f}, {0.01f, 0.44f}}), t.accent);
      break;
    }
    case Motif::PARASOL: {
      p.Fill(Shape::Segment({0.05f, 0.3f}, {-0.05f, -0.6f}, 0.025f), WOOD);
      // The box starts at y = 0.05, the circle's own centre, so the intersection keeps exactly the
      // upper half as a dome. The pole is drawn earlier and vanishes behind it.
      const Shape canopy =
          Shape::Circle({0.05f, 0.05f}, 0.55f).Intersect(Shape::Box({0.05f, 0.35f}, {0.6f, 0.3f}));
      Ink::Outlined(p, canopy, WHITE, LINE);
      for (float x : {-0.3f, 0.05f, 0.4f}) {
        // Intersecting with the canopy ends the stripes on its curve instead of in square corners.
        p.Fill(canopy.Intersect(Shape::Box({x, 0.35f}, {0.09f, 0.4f})), t.accent);
      }
      break;
    }

    // Green meadow.
    case Motif::FLOWER:
      p.Fill(Shape::Segment({0, -0.55f}, {0, 0.05f}, 0.03f), LEAF);
      p.Fill(Shape::Ellipse({0.13f, -0.3f}, {0.13f, 0.05f}), LEAF);
      Petals(p, {0, 0.15f}, 6, 0.17f, 0.12f, t.accent);
      // Drawn over the petals, whose inner parts would otherwise meet in the open middle.
      Ink::Outlined(p, Shape::Circle({0, 0.15f}, 0.1f), GOLD, 0.03f);
      break;
    case Motif::TREE:
      p.Fill(Shape::Box({0, -0.32f}, {0.07f, 0.25f}), WOOD);
      // Three overlapping circles become one shape, so the outline follows the crown and not the
      // separate circles.
      Ink::Outlined(p,
                    Shape::Circle({0, 0.15f}, 0.3f)
                        .Union(Shape::Circle({-0.22f, 0.0f}, 0.22f))
                        .Union(Shape::Circle({0.22f, 0.0f}, 0.22f)),
                    LEAF, LINE);
      for (glm::vec2 c :
           {glm::vec2(-0.12f, 0.1f), glm::vec2(0.14f, 0.22f), glm::vec2(0.1f, -0.06f)})
        p.Fill(Shape::Circle(c, 0.05f), RED);
      break;
    case Motif::BUTTERFLY:
      // The factor s mirrors one wing, with its spot and feeler, onto the other side.
      for (float s : {-1.0f, 1.0f}) {
        Ink::Outlined(p, Shape::Ellipse({s * 0.24f, 0.2f}, {0.22f, 0.2f}), t.accent, LINE);
        Ink::Outlined(p, Shape::Ellipse({s * 0.18f, -0.15f}, {0.15f, 0.14f}), GOLD, LINE);
        p.Fill(Shape::Circle({s * 0.26f, 0.22f}, 0.06f), WHITE);
        p.Fill(Shape::Segment({s * 0.02f, 0.3f}, {s * 0.15f, 0.55f}, 0.012f), INK);
      }
      // The body comes last: the upper wings begin 0.02 from the middle and the body is 0.05 wide
      // on each side, so it covers the seam.
      Ink::Outlined(p, Shape::Ellipse({0, 0.05f}, {0.05f, 0.3f}), Rgb(0.35f, 0.25f, 0.2f), 0.02f);
      break;
    case Motif::LADYBUG: {
      const Shape shell = Shape::Circle({0, -0.02f}, 0.38f);
      // The head precedes the shell, which overlaps it: the head reaches down to 0.2 and the shell
      // up to 0.36.
      Ink::Outlined(p, Shape::Circle({0, 0.36f}, 0.16f), Rgb(0.15f, 0.12f, 0.12f), LINE);
      Ink::Outlined(p, shell, RED, LINE);
      p.Fill(Shape::Segment({0, 0.36f}, {0, -0.4f}, 0.015f), INK);
      for (glm::vec2 c : {glm::vec2(-0.18f, 0.12f), glm::vec2(0.18f, 0.12f),
                          glm::vec2(-0.2f, -0.15f), glm::vec2(0.2f, -0.15f)})
        p.Fill(Shape::Circle(c, 0.07f), Rgb(0.15f, 0.12f, 0.12f));
      Ink::Shine(p, shell, {-0.12f, 0.2f}, {0.08f, 0.05f}, 0.5f);
      break;
    }
    case Motif::MUSHROOM: {
      Ink::Outlined(p, Shape::Box({0, -0.3f}, {0.13f, 0.25f}, 0.08f), Rgb(1, 0.95f, 0.85f), LINE);
      // The box keeps the part of the ellipse above y = 0, which gives the cap its flat underside.
      const Shape cap = Shape::Ellipse({0, 0.05f}, {0.5f, 0.38f})
                            .Intersect(Shape::Box({0, 0.25f}, {0.6f, 0.25f}));
      Ink::Outlined(p, cap, RED, LINE);
      for (glm::vec2 c :
           {glm::vec2(-0.22f, 0.15f), glm::vec2(0.05f, 0.3f), glm::vec2(0.25f, 0.12f)})
        p.Fill(Shape::Circle(c, 0.06f), WHITE);
      break;
    }
    case Motif::CLOVER:
      p.Fill(Shape::Segment({0, 0.05f}, {0.12f, -0.55f}, 0.03f), LEAF * 0.8f);
      // The leaves sit on the diagonals, at 45, 135, 225 and 315 degrees, leaving a cross-shaped
      // gap between them.
      for (int i = 0; i < 4; ++i) {
        const float a = PI * 0.25f + PI * 0.5f * static_cast<float>(i);
        Ink::Outlined(p, Shape::Heart(glm::vec2(0, 0.1f) + Polar(0.18f, a), 0.2f), LEAF, 0.025f);
      }
      break;
    case Motif::BIRD:
      Ink::Outlined(
          p, Shape::Ellipse({0, 0}, {0.32f, 0.26f}).Union(Shape::Circle({0.24f, 0.2f}, 0.17f)),
          Rgb(0.35f, 0.6f, 0.95f), LINE);
      p.Fill(Shape::Polygon({{0.38f, 0.24f}, {0.55f, 0.18f}, {0.38f, 0.12f}}), GOLD);
      p.Fill(Shape::Circle({0.28f, 0.24f}, 0.04f), INK);
      // The wing turns about its own centre. Another pivot would also shift it away from the body.
      Ink::Outlined(p,
                    Shape::Ellipse({-0.08f, 0.02f}, {0.18f, 0.1f}).Rotated(0.4f, {-0.08f, 0.02f}),
                    Rgb(0.25f, 0.45f, 0.8f), 0.02f);
      p.Fill(Shape::Segment({-0.05f, -0.26f}, {-0.05f, -0.42f}, 0.015f), INK);
      p.Fill(Shape::Segment({0.08f, -0.25f}, {0.08f, -0.42f}, 0.015f), INK);
      break;
    case Motif::COTTAGE:
      Ink::Outlined(p, Shape::Box({0, -0.18f}, {0.4f, 0.3f}, 0.03f), WHITE, LINE);
      // The roof's base at 0.1 lies just below the top of the walls at 0.12, so drawing it second
      // hides their upper edge.
      Ink::Outlined(p, Shape::Polygon({{-0.52f, 0.1f}, {0, 0.55f}, {0.52f, 0.1f}}), t.accent, LINE);
      p.Fill(Shape::Box({-0.12f, -0.3f}, {0.1f, 0.18f}, 0.02f), WOOD);
      p.Fill(Shape::Box({0.2f, -0.1f}, {0.09f, 0.09f}), Rgb(0.6f, 0.85f, 1));
      break;

    // Blue harbour.
    case Motif::LIGHTHOUSE: {
      Ink::Outlined(
          p, Shape::Polygon({{-0.2f, -0.55f}, {0.2f, -0.55f}, {0.13f, 0.25f}, {-0.13f, 0.25f}}),
          WHITE, LINE);
      for (float y : {-0.35f, -0.05f})
        p.Fill(
            Shape::Polygon(
                {{-0.19f, y - 0.08f}, {0.19f, y - 0.08f}, {0.18f, y + 0.06f}, {-0.18f, y + 0.06f}}),
            RED);
      Ink::Outlined(p, Shape::Box({0, 0.34f}, {0.11f, 0.09f}), GOLD, LINE);
      Ink::Outlined(p, Shape::Polygon({{-0.16f, 0.43f}, {0.16f, 0.43f}, {0, 0.6f}}), RED, LINE);
      // One beam to each side, widening from the lamp outwards; at alpha 0.45 the sky stays
      // visible through them.
      for (float s : {-1.0f, 1.0f})
        p.Fill(Shape::Polygon({{s * 0.1f, 0.36f}, {s * 0.6f, 0.5f}, {s * 0.6f, 0.2f}}),
               Rgb(1, 0.95f, 0.6f, 0.45f));
      break;
    }
    case Motif::BOAT:
      Ink::Outlined(
          p, Shape::Polygon({{-0.5f, -0.15f}, {0.5f, -0.15f}, {0.32f, -0.42f}, {-0.32f, -0.42f}}),
          t.accent, LINE);
      p.Fill(Shape::Box({0, 0.15f}, {0.025f, 0.3f}), INK);
      // The sails start 0.04 from the middle and the mast is 0.025 wide on each side, which keeps
      // a narrow gap between them.
      Ink::Outlined(p, Shape::Polygon({{0.04f, 0.45f}, {0.4f, -0.08f}, {0.04f, -0.08f}}), WHITE,
                    LINE);
      Ink::Outlined(p, Shape::Polygon({{-0.04f, 0.35f}, {-0.3f, -0.08f}, {-0.04f, -0.08f}}), GOLD,
                    LINE);
      break;
    case Motif::ANCHOR: {
      const glm::vec4 iron = Rgb(0.35f, 0.42f, 0.55f);
      // The parts have to touch to read as one piece of iron: the shank ends at -0.45, and the
      // curved arm reaches -0.12 - 0.36 = -0.48 at its lowest, so the two overlap.
      Shape anchor = Shape::Segment({0, 0.35f}, {0, -0.45f}, 0.05f)
                         .Union(Shape::Ring({0, 0.45f}, 0.1f, 0.04f))
                         .Union(Shape::Segment({-0.22f, 0.2f}, {0.22f, 0.2f}, 0.04f))
                         .Union(Shape::Arc({0, -0.12f}, 0.36f, PI * 1.1f, PI * 1.9f, 0.05f));
      // Adds the two flukes, mirrored by s, before the outline is drawn, so no line separates them
      // from the arm.
      for (float s : {-1.0f, 1.0f})
        anchor = anchor.Union(
            Shape::Polygon({{s * 0.42f, -0.05f}, {s * 0.28f, -0.2f}, {s * 0.44f, -0.25f}}));
      Ink::Outlined(p, anchor, iron, LINE);
      break;
    }
    case Motif::FISH:
      Ink::Outlined(p,
                    Shape::Ellipse({-0.05f, 0}, {0.36f, 0.22f})
                        .Union(Shape::Polygon({{0.25f, 0}, {0.52f, 0.22f}, {0.52f, -0.22f}})),
                    t.backdrop == Backdrop::REEF ? GOLD : t.accent, LINE);
      p.Fill(Shape::Circle({-0.22f, 0.05f}, 0.05f), INK);
      // Arcs from -1 to 1 radian bulge to the right, towards the tail, and suggest scales.
      for (float x : {0.0f, 0.12f})
        p.Fill(Shape::Arc({x, 0}, 0.12f, -1.0f, 1.0f, 0.025f), Rgb(1, 1, 1, 0.7f));
      break;
    case Motif::GULL:
      // Two birds, each made of two arches side by side. Their centres are 0.14 left and right of
      // c and their radius is 0.14, so the wings come together near c.
      for (glm::vec2 c : {glm::vec2(-0.15f, 0.2f), glm::vec2(0.22f, -0.1f)}) {
        p.Fill(Shape::Arc(c + glm::vec2(-0.14f, 0), 0.14f, 0.2f, PI - 0.2f, 0.04f)
                   .Union(Shape::Arc(c + glm::vec2(0.14f, 0), 0.14f, 0.2f, PI - 0.2f, 0.04f)),
               Rgb(0.3f, 0.3f, 0.38f));
      }
      Ink::Outlined(p, Shape::Circle({0.35f, 0.42f}, 0.12f), GOLD, 0.025f);
      break;
    case Motif::LIFEBUOY: {
      const Shape ring = Shape::Ring({0, 0.02f}, 0.33f, 0.14f);
      Ink::Outlined(p, ring, WHITE, LINE);
      // Four patches on the diagonals. Circles cut by the ring become bands that follow its curve.
      for (int i = 0; i < 4; ++i) {
        const float a = PI * 0.25f + PI * 0.5f * static_cast<float>(i);
        p.Fill(ring.Intersect(Shape::Circle(glm::vec2(0, 0.02f) + Polar(0.33f, a), 0.16f)), RED);
      }
      p.Fill(Shape::Arc({0, 0.02f}, 0.5f, PI * 0.3f, PI * 0.7f, 0.02f), Rgb(0.9f, 0.8f, 0.55f));
      break;
    }
    case Motif::CRAB: {
      const glm::vec4 shell = Rgb(0.95f, 0.4f, 0.3f);
      // Legs, claws and eyes are mirrored by s. The body follows the loop and covers the inner
      // ends: the legs start at 0.2, inside its half width of 0.32.
      for (float s : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i)
          p.Fill(Shape::Segment({s * 0.2f, -0.1f - 0.07f * static_cast<float>(i)},
                                {s * 0.48f, -0.22f - 0.1f * static_cast<float>(i)}, 0.025f),
                 shell * 0.8f);
        // Cutting out a triangle with its tip at the claw's centre leaves pincers that open
        // outwards.
        Ink::Outlined(p,
                      Shape::Circle({s * 0.42f, 0.3f}, 0.13f)
                          .Subtract(Shape::Polygon(
                              {{s * 0.42f, 0.3f}, {s * 0.6f, 0.45f}, {s * 0.6f, 0.25f}})),
                      shell, LINE);
        p.Fill(Shape::Segment({s * 0.12f, 0.1f}, {s * 0.12f, 0.3f}, 0.02f), INK);
        Ink::Outlined(p, Shape::Circle({s * 0.12f, 0.32f}, 0.05f), WHITE, 0.02f);
      }
      Ink::Outlined(p, Shape::Ellipse({0, -0.05f}, {0.32f, 0.2f}), shell, LINE);
      break;
    }
    case Motif::SHELL: {
      // The box cuts the circle flat at y = -0.05, and the small hinge hangs from that edge, so
      // the union has no gap.
      const Shape shell =
          Shape::Circle({0, 0.05f}, 0.4f)
              .Intersect(Shape::Box({0, 0.3f}, {0.5f, 0.35f}))
              .Union(Shape::Polygon(
                  {{-0.15f, -0.05f}, {0.15f, -0.05f}, {0.08f, -0.25f}, {-0.08f, -0.25f}}));
      Ink::Outlined(p, shell, Rgb(1, 0.8f, 0.75f), LINE);
      // Ribs at 30, 60, 90, 120 and 150 degrees; 0 and 180 are left out because those would run
      // along the shell's lower edge. They end at 0.36, inside the rim at 0.4.
      for (int i = 1; i < 6; ++i) {
        const float a = PI * static_cast<float>(i) / 6.0f;
        p.Fill(Shape::Segment({0, -0.1f}, glm::vec2(0, 0.05f) + Polar(0.36f, a), 0.015f),
               Rgb(0.85f, 0.5f, 0.45f));
      }
      break;
    }

    // Night market.
    case Motif::LANTERN:
      p.Fill(Shape::Segment({0, 0.45f}, {0, 0.62f}, 0.015f), INK);
      // The glow must come first. It is wider than the lantern, so a faint ring of it remains
      // visible around the paper.
      p.Fill(Shape::Circle({0, 0.05f}, 0.5f), Rgb(1, 0.7f, 0.3f, 0.25f), 0.2f);
      Ink::Outlined(p, Shape::Ellipse({0, 0.05f}, {0.3f, 0.36f}), RED, LINE);
      for (float x : {-0.15f, 0.0f, 0.15f})
        p.Fill(Shape::Ellipse({x, 0.05f}, {0.025f, 0.34f}), Rgb(0.75f, 0.15f, 0.15f));
      for (float y : {0.4f, -0.3f})
        Ink::Outlined(p, Shape::Box({0, y}, {0.14f, 0.05f}), GOLD, 0.025f);
      p.Fill(Shape::Segment({0, -0.35f}, {0, -0.55f}, 0.02f), GOLD);
      break;
    case Motif::MOON:
      p.Fill(Shape::Circle({0.05f, 0.1f}, 0.55f), Rgb(1, 0.95f, 0.7f, 0.15f), 0.2f);
      // Taking a slightly smaller circle, shifted right and up by (0.2, 0.12), out of the disc
      // leaves a crescent that opens to the upper right.
      Ink::Outlined(
          p, Shape::Circle({0.05f, 0.1f}, 0.4f).Subtract(Shape::Circle({0.25f, 0.22f}, 0.33f)),
          Rgb(1, 0.92f, 0.55f), LINE);
      p.Fill(Shape::Star({0.35f, -0.25f}, 0.08f, 0.035f, 5), WHITE);
      break;
    case Motif::FIREWORK:
      for (int i = 0; i < 12; ++i) {
        const float a = PI * static_cast<float>(i) / 6.0f;
        const glm::vec2 c(0, 0.15f);
        // Streak and spark swap colours with the parity of i: an odd streak is gold with a spark
        // in the accent colour, an even one the reverse.
        p.Fill(Shape::Segment(c + Polar(0.12f, a), c + Polar(0.42f, a), 0.025f),
               i % 2 ? GOLD : t.accent);
        p.Fill(Shape::Circle(c + Polar(0.48f, a), 0.04f), i % 2 ? t.accent : GOLD);
      }
      p.Fill(Shape::Segment({0, -0.6f}, {0, -0.1f}, 0.012f), Rgb(1, 0.9f, 0.6f, 0.7f));
      break;
    case Motif::STALL:
      Ink::Outlined(p, Shape::Box({0, -0.25f}, {0.45f, 0.22f}), WOOD, LINE);
      for (float x : {-0.38f, 0.38f}) p.Fill(Shape::Box({x, 0.1f}, {0.03f, 0.2f}), WOOD * 0.8f);
      Ink::Outlined(p,
                    Shape::Polygon({{-0.55f, 0.25f}, {0.55f, 0.25f}, {0.4f, 0.5f}, {-0.4f, 0.5f}}),
                    WHITE, LINE);
      // Each stripe narrows from 0.2 at the bottom to 0.16 at the top, echoing the slope of the
      // awning.
      for (float x : {-0.33f, 0.0f, 0.33f})
        p.Fill(Shape::Polygon(
                   {{x - 0.1f, 0.25f}, {x + 0.1f, 0.25f}, {x + 0.08f, 0.5f}, {x - 0.08f, 0.5f}}),
               t.accent);
      for (float x : {-0.2f, 0.05f, 0.28f}) p.Fill(Shape::Circle({x, -0.02f}, 0.08f), GOLD);
      break;
    case Motif::NOODLES:
      // Back to front: chopsticks, noodles, then the bowl, which covers the lower ends of the
      // noodles.
      for (float x : {-0.08f, 0.08f})
        p.Fill(Shape::Segment({x, 0.05f}, {x + 0.3f, 0.6f}, 0.02f), WOOD);
      for (float x : {-0.2f, -0.05f, 0.1f})
        p.Fill(Shape::Arc({x, 0.0f}, 0.12f, 0.0f, PI, 0.025f), Rgb(1, 0.9f, 0.55f));
      // The box reaches up to y = 0, the circle's centre, so the lower half remains as the bowl.
      Ink::Outlined(p,
                    Shape::Circle({0, 0.0f}, 0.45f).Intersect(Shape::Box({0, -0.3f}, {0.5f, 0.3f})),
                    RED, LINE);
      p.Fill(Shape::Segment({-0.3f, -0.15f}, {0.3f, -0.15f}, 0.025f), WHITE);
      break;
    case Motif::BALLOON: {
      // The string begins inside the balloon, whose lowest point is at -0.18, so no gap can appear
      // at the knot.
      p.Fill(Shape::Segment({0, -0.1f}, {0.05f, -0.55f}, 0.015f), WHITE * 0.8f);
      const Shape balloon = Shape::Ellipse({0, 0.18f}, {0.3f, 0.36f});
      Ink::Outlined(p, balloon, t.accent, LINE);
      Ink::Shine(p, balloon, {-0.12f, 0.32f}, {0.1f, 0.14f}, 0.6f);
      break;
    }
    case Motif::TEA:
      // Half circles from -90 to 90 degrees bulge to the right and stand for steam.
      for (float x : {-0.1f, 0.08f})
        p.Fill(Shape::Arc({x, 0.32f}, 0.08f, -PI * 0.5f, PI * 0.5f, 0.02f), Rgb(1, 1, 1, 0.6f));
      // The handle is a full ring around x = 0.32. The cup ends at 0.3 and is drawn over it, so
      // about half of the ring stays visible.
      Ink::Outlined(p, Shape::Ring({0.32f, -0.05f}, 0.1f, 0.04f), WHITE, 0.025f);
      Ink::Outlined(p, Shape::Box({0, -0.05f}, {0.3f, 0.25f}, 0.12f), WHITE, LINE);
      p.Fill(Shape::Box({0, -0.05f}, {0.3f, 0.06f}), t.accent);
      Ink::Outlined(p, Shape::Ellipse({0, -0.35f}, {0.45f, 0.07f}), WHITE, 0.025f);
      break;
    case Motif::SKEWER:
      p.Fill(Shape::Segment({-0.45f, -0.5f}, {0.45f, 0.55f}, 0.02f), WOOD);
      for (int i = 0; i < 3; ++i) {
        // The centres are (-0.25, -0.26), (-0.03, 0) and (0.19, 0.26), close to the stick's line:
        // at x = -0.03 that line is at y = -0.01. The turn of 0.85 radians nearly matches the
        // stick's slope of 0.86, so the pieces sit square on it.
        const glm::vec2 c =
            glm::vec2(-0.25f, -0.26f) + static_cast<float>(i) * glm::vec2(0.22f, 0.26f);
        Ink::Outlined(p, Shape::Box(c, {0.12f, 0.1f}, 0.05f).Rotated(0.85f, c),
                      i == 1 ? LEAF : Rgb(0.7f, 0.35f, 0.2f), 0.025f);
      }
      break;

    // Snowy peaks.
    case Motif::MOUNTAIN:
      Ink::Outlined(p, Shape::Polygon({{-0.6f, -0.45f}, {-0.15f, 0.4f}, {0.3f, -0.45f}}),
                    Rgb(0.5f, 0.58f, 0.75f), LINE);
      // The second peak overlaps the right foot of the first, so it must be drawn later to appear
      // in front.
      Ink::Outlined(p, Shape::Polygon({{-0.1f, -0.45f}, {0.3f, 0.25f}, {0.65f, -0.45f}}),
                    Rgb(0.42f, 0.5f, 0.68f), LINE);
      // The cap's outer corners lie on the mountain's flanks, about x = -0.28 and -0.02 at y =
      // 0.15, and the points between them make a ragged snow line.
      p.Fill(
          Shape::Polygon(
              {{-0.28f, 0.15f}, {-0.15f, 0.4f}, {-0.02f, 0.15f}, {-0.1f, 0.2f}, {-0.18f, 0.12f}}),
          WHITE);
      p.Fill(Shape::Polygon({{0.2f, 0.08f}, {0.3f, 0.25f}, {0.4f, 0.08f}, {0.3f, 0.12f}}), WHITE);
      break;
    case Motif::SNOWFLAKE:
      for (int i = 0; i < 6; ++i) {
        const float a = PI * static_cast<float>(i) / 3.0f;
        const glm::vec2 c(0, 0.05f);
        p.Fill(Shape::Segment(c, c + Polar(0.48f, a), 0.035f), WHITE);
        // Twigs leave each arm at 0.28 from the centre, 0.6 radians (about 34 degrees) to either
        // side of the arm's own direction.
        for (float s : {-0.6f, 0.6f})
          p.Fill(Shape::Segment(c + Polar(0.28f, a), c + Polar(0.28f, a) + Polar(0.14f, a + s),
                                0.025f),
                 WHITE);
      }
      // Covers the point where the six arms meet.
      p.Fill(Shape::Circle({0, 0.05f}, 0.08f), Rgb(0.6f, 0.8f, 1));
      break;
    case Motif::SNOWMAN:
      Ink::Outlined(p, Shape::Circle({0, -0.28f}, 0.3f).Union(Shape::Circle({0, 0.2f}, 0.22f)),
                    WHITE, LINE);
      // The scarf lies over the neck, where the two circles overlap between -0.02 and 0.02.
      p.Fill(Shape::Box({0, 0.02f}, {0.2f, 0.05f}, 0.03f), t.accent);
      p.Fill(Shape::Polygon({{0, 0.2f}, {0.2f, 0.16f}, {0, 0.13f}}), Rgb(1, 0.55f, 0.15f));
      for (float x : {-0.08f, 0.08f}) p.Fill(Shape::Circle({x, 0.27f}, 0.03f), INK);
      Ink::Outlined(
          p, Shape::Box({0, 0.47f}, {0.14f, 0.1f}).Union(Shape::Box({0, 0.38f}, {0.22f, 0.025f})),
          Rgb(0.2f, 0.2f, 0.25f), 0.025f);
      break;
    case Motif::PINE: {
      p.Fill(Shape::Box({0, -0.48f}, {0.06f, 0.1f}), WOOD);
      const glm::vec4 green = Rgb(0.2f, 0.5f, 0.35f);
      // Tiers from the bottom up, with bases at -0.35, -0.07 and 0.21 and half widths of 0.45,
      // 0.34 and 0.23. A tier is 0.4 tall but the step is 0.28, so each one covers the top 0.12 of
      // the tier below.
      for (int i = 0; i < 3; ++i) {
        const float y = -0.35f + 0.28f * static_cast<float>(i);
        const float w = 0.45f - 0.11f * static_cast<float>(i);
        Ink::Outlined(p, Shape::Polygon({{-w, y}, {w, y}, {0, y + 0.4f}}), green, LINE);
        // At half the height a triangle is half as wide, so this snow fills exactly the upper half
        // of the tier.
        p.Fill(Shape::Polygon({{-w * 0.5f, y + 0.2f}, {w * 0.5f, y + 0.2f}, {0, y + 0.4f}}), WHITE);
      }
      break;
    }
    case Motif::CABIN:
      Ink::Outlined(p, Shape::Box({0, -0.22f}, {0.4f, 0.25f}), WOOD, LINE);
      for (float y : {-0.35f, -0.22f, -0.09f})
        p.Fill(Shape::Segment({-0.38f, y}, {0.38f, y}, 0.012f), WOOD * 0.7f);
      // Drawn after the walls to cover their top edge; the chimney follows, as it stands in front
      // of the roof.
      Ink::Outlined(p, Shape::Polygon({{-0.55f, 0.03f}, {0, 0.45f}, {0.55f, 0.03f}}), WHITE, LINE);
      p.Fill(Shape::Box({0.12f, -0.2f}, {0.1f, 0.08f}), GOLD);
      p.Fill(Shape::Box({0.3f, 0.35f}, {0.06f, 0.12f}), Rgb(0.5f, 0.4f, 0.4f));
      break;
    case Motif::MITTEN:
      Ink::Outlined(
          p,
          Shape::Box({0, 0.1f}, {0.22f, 0.32f}, 0.2f)
              .Union(Shape::Ellipse({-0.25f, 0.0f}, {0.1f, 0.16f}).Rotated(0.5f, {-0.25f, 0}))
              .Union(Shape::Box({0, -0.3f}, {0.25f, 0.12f}, 0.04f)),
          t.accent, LINE);
      // The same box as the cuff in the union above, painted white. A change to one has to be made
      // to the other.
      p.Fill(Shape::Box({0, -0.3f}, {0.25f, 0.12f}, 0.04f), WHITE);
      p.Fill(Shape::Star({0.02f, 0.12f}, 0.1f, 0.045f, 6), WHITE);
      break;
    case Motif::COCOA:
      for (float x : {-0.1f, 0.08f})
        p.Fill(Shape::Arc({x, 0.42f}, 0.08f, -PI * 0.5f, PI * 0.5f, 0.02f), Rgb(1, 1, 1, 0.7f));
      Ink::Outlined(p, Shape::Ring({0.3f, 0.0f}, 0.12f, 0.045f), t.accent, 0.025f);
      // The mug hides the inner side of the handle's ring, so it comes second.
      Ink::Outlined(p, Shape::Box({0, -0.02f}, {0.25f, 0.32f}, 0.06f), t.accent, LINE);
      p.Fill(Shape::Circle({-0.08f, 0.3f}, 0.1f).Union(Shape::Circle({0.1f, 0.3f}, 0.09f)), WHITE);
      p.Fill(Shape::Heart({0, -0.05f}, 0.16f), WHITE);
      break;
    case Motif::BOBBLE_HAT:
      // The dome is the circle above y = -0.1. The brim reaches from -0.32 to -0.08 and so
      // overlaps its cut edge.
      Ink::Outlined(p,
                    Shape::Circle({0, -0.05f}, 0.38f)
                        .Intersect(Shape::Box({0, 0.2f}, {0.5f, 0.3f}))
                        .Union(Shape::Box({0, -0.2f}, {0.4f, 0.12f}, 0.05f)),
                    t.accent, LINE);
      // Repeats the brim's box from the union in white; the two must stay equal.
      p.Fill(Shape::Box({0, -0.2f}, {0.4f, 0.12f}, 0.05f), WHITE);
      for (float x : {-0.15f, 0.15f})
        p.Fill(Shape::Segment({x, 0.0f}, {x * 0.6f, 0.28f}, 0.03f), WHITE);
      Ink::Outlined(p, Shape::Circle({0, 0.42f}, 0.12f), WHITE, LINE);
      break;

    // Spice road.
    case Motif::SPICE_JAR:
      Ink::Outlined(p, Shape::Box({0, -0.1f}, {0.28f, 0.38f}, 0.1f), Rgb(0.85f, 0.95f, 1.0f), LINE);
      // Smaller than the jar on each side and ending at 0.05, so glass shows around and above the
      // spice.
      p.Fill(Shape::Box({0, -0.2f}, {0.24f, 0.25f}, 0.08f), Rgb(0.85f, 0.35f, 0.15f));
      Ink::Outlined(p, Shape::Box({0, 0.34f}, {0.22f, 0.08f}, 0.03f), WOOD, LINE);
      Ink::Outlined(p, Shape::Box({0, -0.08f}, {0.18f, 0.1f}, 0.02f), Rgb(1, 0.95f, 0.8f), 0.02f);
      break;
    case Motif::CHILI:
      // The pod is a thick arc from 171 to 261 degrees. It starts near (-0.29, 0.34), which is
      // where the stalk and its leaves are placed.
      Ink::Outlined(p, Shape::Arc({0.25f, 0.25f}, 0.55f, PI * 0.95f, PI * 1.45f, 0.12f), RED, LINE);
      p.Fill(Shape::Segment({-0.28f, 0.3f}, {-0.2f, 0.52f}, 0.04f), LEAF);
      p.Fill(Shape::Ellipse({-0.28f, 0.28f}, {0.12f, 0.06f}), LEAF);
      break;
    case Motif::ANISE:
      Ink::Outlined(p, Shape::Star({0, 0.05f}, 0.5f, 0.2f, 8), Rgb(0.55f, 0.3f, 0.18f), LINE);
      // One seed every 45 degrees, to match the eight points of the star.
      for (int i = 0; i < 8; ++i)
        p.Fill(Shape::Ellipse(glm::vec2(0, 0.05f) + Polar(0.26f, PI * static_cast<float>(i) / 4.0f),
                              {0.045f, 0.045f}),
               Rgb(0.85f, 0.6f, 0.35f));
      break;
    case Motif::PALM:
      p.Fill(Shape::Arc({0.45f, 0.1f}, 0.5f, PI * 0.9f, PI * 1.35f, 0.05f), WOOD);
      // Fronds at 18, 54, 90, 126 and 162 degrees. Each is turned about its own centre by the
      // angle at which it is placed, so it points away from the crown. Its half length of 0.25
      // exceeds the distance of 0.22, which makes the fronds meet at the crown.
      for (int i = 0; i < 5; ++i) {
        const float a = PI * (0.1f + 0.2f * static_cast<float>(i));
        Ink::Outlined(p,
                      Shape::Ellipse(glm::vec2(-0.05f, 0.15f) + Polar(0.22f, a), {0.25f, 0.07f})
                          .Rotated(a, glm::vec2(-0.05f, 0.15f) + Polar(0.22f, a)),
                      LEAF, 0.025f);
      }
      for (float x : {-0.1f, 0.02f}) p.Fill(Shape::Circle({x, 0.1f}, 0.06f), WOOD * 0.7f);
      break;
    case Motif::OIL_LAMP:
      // The orange flame is larger and comes first, so it forms a rim around the pale core drawn
      // next.
      p.Fill(Shape::Ellipse({0.32f, 0.15f}, {0.07f, 0.14f}), Rgb(1, 0.6f, 0.2f), 0.03f);
      p.Fill(Shape::Ellipse({0.32f, 0.13f}, {0.035f, 0.08f}), Rgb(1, 0.95f, 0.6f));
      Ink::Outlined(p,
                    Shape::Ellipse({0, -0.05f}, {0.32f, 0.18f})
                        .Union(Shape::Polygon({{0.2f, 0.02f}, {0.38f, 0.02f}, {0.28f, -0.1f}}))
                        .Union(Shape::Box({0, -0.28f}, {0.15f, 0.08f}, 0.03f)),
                    GOLD, LINE);
      Ink::Outlined(p, Shape::Ring({-0.38f, -0.02f}, 0.1f, 0.035f), GOLD, 0.025f);
      break;
    case Motif::SPICE_SACK:
      Ink::Outlined(p,
                    Shape::Ellipse({0, -0.15f}, {0.4f, 0.35f})
                        .Union(Shape::Box({0, 0.15f}, {0.25f, 0.15f}, 0.05f)),
                    Rgb(0.85f, 0.72f, 0.5f), LINE);
      // The spice covers the sack's upper edge at 0.3, so the sack seems open and full.
      p.Fill(Shape::Ellipse({0, 0.28f}, {0.3f, 0.08f}), Rgb(0.95f, 0.7f, 0.15f));
      p.Fill(Shape::Segment({-0.26f, 0.15f}, {0.26f, 0.15f}, 0.025f), WOOD);
      Ink::Outlined(p, Shape::Circle({0, -0.15f}, 0.12f), RED, 0.02f);
      break;
    case Motif::TEAPOT:
      // Spout and handle come before the body, which hides their inner ends; the slightly dimmer
      // gold sets them behind it.
      p.Fill(Shape::Segment({0.25f, -0.05f}, {0.55f, 0.25f}, 0.045f), GOLD * 0.9f);
      Ink::Outlined(p, Shape::Ring({-0.35f, -0.05f}, 0.13f, 0.045f), GOLD * 0.9f, 0.025f);
      Ink::Outlined(p, Shape::Ellipse({0, -0.12f}, {0.35f, 0.28f}), GOLD, LINE);
      Ink::Outlined(p, Shape::Polygon({{-0.18f, 0.14f}, {0.18f, 0.14f}, {0, 0.5f}}), GOLD, LINE);
      p.Fill(Shape::Segment({-0.3f, -0.12f}, {0.3f, -0.12f}, 0.03f), t.accent);
      break;
    case Motif::CINNAMON:
      for (int i = 0; i < 3; ++i) {
        const float x = -0.25f + 0.25f * static_cast<float>(i);
        // The factor i - 1 tilts the sticks by -0.15, 0 and 0.15 radians about their own centres,
        // so the middle one stays upright.
        Ink::Outlined(p,
                      Shape::Box({x, -0.05f}, {0.08f, 0.45f}, 0.06f)
                          .Rotated(0.15f * static_cast<float>(i - 1), {x, -0.05f}),
                      Rgb(0.7f, 0.4f, 0.2f), LINE);
        p.Fill(Shape::Ring({x + 0.03f * static_cast<float>(i - 1), 0.38f}, 0.04f, 0.02f),
               Rgb(0.45f, 0.22f, 0.1f));
      }
      p.Fill(Shape::Box({0, -0.05f}, {0.38f, 0.05f}), RED);
      break;

    // Coral reef.
    case Motif::CORAL: {
      const glm::vec4 coral = Rgb(1.0f, 0.45f, 0.45f);
      Shape branch = Shape::Segment({0, -0.55f}, {0, 0.1f}, 0.07f);
      // Every branch starts at a point of a piece already there, which keeps the coral in one
      // piece under a single outline.
      branch = branch.Union(Shape::Segment({0, -0.2f}, {-0.3f, 0.2f}, 0.06f))
                   .Union(Shape::Segment({-0.3f, 0.2f}, {-0.3f, 0.45f}, 0.05f))
                   .Union(Shape::Segment({0, -0.05f}, {0.3f, 0.3f}, 0.06f))
                   .Union(Shape::Segment({0.3f, 0.3f}, {0.42f, 0.5f}, 0.05f))
                   .Union(Shape::Segment({0, 0.1f}, {0.05f, 0.45f}, 0.05f));
      Ink::Outlined(p, branch, coral, LINE);
      // These points repeat the ends of the three outer branches; if a branch moves, its dot has
      // to move with it.
      for (glm::vec2 c : {glm::vec2(-0.3f, 0.45f), glm::vec2(0.42f, 0.5f), glm::vec2(0.05f, 0.45f)})
        p.Fill(Shape::Circle(c, 0.04f), Rgb(1, 0.8f, 0.8f));
      break;
    }
    case Motif::STARFISH:
      Ink::Outlined(p, Shape::Star({0, 0.0f}, 0.5f, 0.2f, 5).Offset(0.03f), Rgb(1, 0.6f, 0.3f),
                    LINE);
      // Starts straight up and goes on in steps of 72 degrees, one dot for each of the five arms.
      for (int i = 0; i < 5; ++i)
        p.Fill(Shape::Circle(Polar(0.22f, PI * 0.5f + 2.0f * PI * static_cast<float>(i) / 5.0f),
                             0.035f),
               Rgb(1, 0.85f, 0.6f));
      break;
    case Motif::TURTLE:
      // The product c.x * c.y * 6 gives each flipper its turn: 0.32 * 0.18 * 6 is about 0.35 at
      // the upper right and -0.35 at the upper left. Diagonal partners get the same sign, so all
      // four point outwards. The shell drawn later covers their inner ends.
      for (glm::vec2 c : {glm::vec2(-0.32f, 0.18f), glm::vec2(0.32f, 0.18f),
                          glm::vec2(-0.3f, -0.22f), glm::vec2(0.3f, -0.22f)})
        Ink::Outlined(p, Shape::Ellipse(c, {0.13f, 0.08f}).Rotated(c.x * c.y * 6.0f, c), LEAF,
                      0.025f);
      Ink::Outlined(p, Shape::Circle({0, 0.42f}, 0.12f), LEAF, LINE);
      Ink::Outlined(p, Shape::Ellipse({0, 0.0f}, {0.32f, 0.36f}), Rgb(0.45f, 0.6f, 0.3f), LINE);
      // The six angles lie 1.05 radians apart, close to PI / 3, so each plate is a nearly regular
      // hexagon.
      for (glm::vec2 c : {glm::vec2(0, 0.1f), glm::vec2(-0.14f, -0.08f), glm::vec2(0.14f, -0.08f)})
        p.Fill(
            Shape::Polygon({c + Polar(0.1f, 0.5f), c + Polar(0.1f, 1.55f), c + Polar(0.1f, 2.6f),
                            c + Polar(0.1f, 3.65f), c + Polar(0.1f, 4.7f), c + Polar(0.1f, 5.75f)}),
            Rgb(0.6f, 0.75f, 0.4f));
      break;
    case Motif::OCTOPUS: {
      const glm::vec4 body = Rgb(0.75f, 0.45f, 0.85f);
      // The arms curl through the lower half circle and come before the body, which hides where
      // they start.
      for (int i = 0; i < 4; ++i) {
        const float x = -0.3f + 0.2f * static_cast<float>(i);
        Ink::Outlined(p, Shape::Arc({x + 0.08f, -0.2f}, 0.12f, PI, PI * 1.9f, 0.05f), body, 0.02f);
      }
      Ink::Outlined(p, Shape::Ellipse({0, 0.15f}, {0.3f, 0.32f}), body, LINE);
      for (float x : {-0.1f, 0.1f}) {
        p.Fill(Shape::Circle({x, 0.12f}, 0.06f), WHITE);
        p.Fill(Shape::Circle({x, 0.11f}, 0.03f), INK);
      }
      break;
    }
    case Motif::BUBBLES:
      // Each vector packs a bubble: x and y are the centre, z the radius.
      for (glm::vec3 b : {glm::vec3(-0.2f, -0.3f, 0.18f), glm::vec3(0.15f, -0.05f, 0.14f),
                          glm::vec3(-0.1f, 0.25f, 0.1f), glm::vec3(0.2f, 0.42f, 0.08f),
                          glm::vec3(0.3f, -0.4f, 0.08f)}) {
        const Shape bubble = Shape::Circle({b.x, b.y}, b.z);
        p.Fill(bubble, Rgb(0.8f, 0.95f, 1, 0.35f));
        p.Stroke(bubble, 0.025f, Rgb(1, 1, 1, 0.9f));
        // The highlight scales with the bubble: for a radius of 0.18 it moves 0.072 to the upper
        // left and measures 0.054 by 0.036.
        Ink::Shine(p, bubble, {b.x - b.z * 0.4f, b.y + b.z * 0.4f}, {b.z * 0.3f, b.z * 0.2f}, 0.9f);
      }
      break;
    case Motif::JELLYFISH: {
      const glm::vec4 jelly = Rgb(1, 0.7f, 0.9f);
      for (int i = 0; i < 4; ++i) {
        const float x = -0.2f + 0.13f * static_cast<float>(i);
        p.Fill(Shape::Arc({x - 0.06f, -0.15f}, 0.08f, -PI * 0.5f, PI * 0.5f, 0.02f)
                   .Union(Shape::Arc({x + 0.06f, -0.35f}, 0.08f, PI * 0.5f, PI * 1.5f, 0.02f)),
               jelly * 0.85f);
      }
      // The box starts at y = 0, so the lower part of the circle is cut away and a bell remains.
      Ink::Outlined(
          p, Shape::Circle({0, 0.05f}, 0.35f).Intersect(Shape::Box({0, 0.25f}, {0.4f, 0.25f})),
          jelly, LINE);
      Ink::Shine(p, Shape::Circle({0, 0.05f}, 0.35f), {-0.12f, 0.25f}, {0.1f, 0.06f}, 0.6f);
      break;
    }
    case Motif::SEAWEED:
      for (int i = 0; i < 3; ++i) {
        const float x = -0.25f + 0.25f * static_cast<float>(i);
        // A segment of zero length, just a dot at the root, gives the unions below a shape to grow
        // from.
        Shape weed = Shape::Segment({x, -0.6f}, {x, -0.6f}, 0.04f);
        for (int k = 0; k < 5; ++k) {
          const float y = -0.6f + 0.22f * static_cast<float>(k);
          // The sign of dx flips with k, so a piece begins where the one before it ended: the
          // first goes from x + 0.06 to x - 0.06, the next from x - 0.06 back. Five pieces of 0.22
          // reach from -0.6 to 0.5.
          const float dx = (k % 2 ? 0.06f : -0.06f);
          weed = weed.Union(Shape::Segment({x - dx, y}, {x + dx, y + 0.22f}, 0.045f));
        }
        Ink::Outlined(p, weed, i == 1 ? LEAF : Rgb(0.25f, 0.6f, 0.45f), 0.025f);
      }
      break;
    case Motif::PEARL: {
      const Shape lower = Shape::Ellipse({0, -0.18f}, {0.45f, 0.2f});
      Ink::Outlined(
          p,
          Shape::Ellipse({0, 0.15f}, {0.45f, 0.3f}).Intersect(Shape::Box({0, 0.3f}, {0.5f, 0.2f})),
          Rgb(0.8f, 0.6f, 0.75f), LINE);
      Ink::Outlined(p, lower, Rgb(0.85f, 0.65f, 0.8f), LINE);
      // The pearl lies across the upper edge of the lower shell, so it has to follow both halves.
      const Shape pearl = Shape::Circle({0, -0.05f}, 0.16f);
      Ink::Outlined(p, pearl, Rgb(0.97f, 0.95f, 1), 0.025f);
      Ink::Shine(p, pearl, {-0.05f, 0.0f}, {0.05f, 0.04f}, 0.9f);
      break;
    }

    // Golden harvest.
    case Motif::WHEAT:
      // Three stalks fan out from one root to tops at x = -0.18, 0 and 0.18.
      for (int s = -1; s <= 1; ++s) {
        const glm::vec2 top(0.18f * static_cast<float>(s), 0.5f);
        p.Fill(Shape::Segment({0, -0.55f}, top, 0.02f), Rgb(0.75f, 0.55f, 0.2f));
        for (int k = 0; k < 4; ++k) {
          // Steps from the top towards the root in lengths of 0.11, so the grains follow a leaning
          // stalk as well as the upright one. Top and root never coincide, so the vector has a
          // length to normalize.
          const glm::vec2 c =
              top + (static_cast<float>(k) * 0.11f) * glm::normalize(glm::vec2(0, -0.55f) - top);
          for (float side : {-1.0f, 1.0f})
            Ink::Outlined(p, Shape::Ellipse(c + glm::vec2(side * 0.05f, 0), {0.05f, 0.08f}), GOLD,
                          0.018f);
        }
      }
      break;
    case Motif::PUMPKIN: {
      const glm::vec4 orange = Rgb(1, 0.55f, 0.15f);
      p.Fill(Shape::Segment({0, 0.25f}, {0.06f, 0.45f}, 0.045f), Rgb(0.4f, 0.5f, 0.2f));
      // The side lobes share one outline and a dimmer orange; the brighter middle lobe drawn over
      // them supplies the two inner ribs.
      Ink::Outlined(p,
                    Shape::Ellipse({-0.22f, -0.08f}, {0.24f, 0.32f})
                        .Union(Shape::Ellipse({0.22f, -0.08f}, {0.24f, 0.32f})),
                    orange * 0.92f, LINE);
      Ink::Outlined(p, Shape::Ellipse({0, -0.08f}, {0.2f, 0.34f}), orange, LINE);
      break;
    }
    case Motif::APPLE: {
      const Shape apple =
          Shape::Circle({-0.14f, -0.05f}, 0.3f).Union(Shape::Circle({0.14f, -0.05f}, 0.3f));
      // Stem and leaf come before the fruit, so the stem's lower end disappears into the dip
      // between the two circles.
      p.Fill(Shape::Segment({0, 0.2f}, {0.05f, 0.42f}, 0.03f), WOOD);
      Ink::Outlined(p, Shape::Ellipse({0.18f, 0.36f}, {0.14f, 0.06f}).Rotated(0.4f, {0.18f, 0.36f}),
                    LEAF, 0.02f);
      Ink::Outlined(p, apple, RED, LINE);
      Ink::Shine(p, apple, {-0.2f, 0.1f}, {0.08f, 0.12f}, 0.5f);
      break;
    }
    case Motif::BASKET:
      // The fruit goes first, and the basket then covers its lower part. The middle fruit is
      // picked out by x being exactly 0, which works because the value comes straight from the
      // literal.
      for (glm::vec2 c : {glm::vec2(-0.2f, 0.05f), glm::vec2(0.0f, 0.12f), glm::vec2(0.2f, 0.05f)})
        Ink::Outlined(p, Shape::Circle(c, 0.15f), c.x == 0.0f ? Rgb(1, 0.55f, 0.15f) : RED, 0.025f);
      Ink::Outlined(p, Shape::Arc({0, 0.0f}, 0.38f, 0.1f, PI - 0.1f, 0.04f), WOOD, 0.02f);
      Ink::Outlined(
          p, Shape::Polygon({{-0.45f, 0.0f}, {0.45f, 0.0f}, {0.32f, -0.45f}, {-0.32f, -0.45f}}),
          Rgb(0.8f, 0.6f, 0.3f), LINE);
      for (float y : {-0.13f, -0.28f}) p.Fill(Shape::Segment({-0.4f, y}, {0.4f, y}, 0.015f), WOOD);
      break;
    case Motif::CORN:
      for (float s : {-1.0f, 1.0f})
        Ink::Outlined(p,
                      Shape::Ellipse({s * 0.14f, -0.15f}, {0.1f, 0.38f})
                          .Rotated(-s * 0.35f, {s * 0.14f, -0.15f}),
                      LEAF, 0.025f);
      Ink::Outlined(p, Shape::Ellipse({0, 0.1f}, {0.17f, 0.45f}), GOLD, LINE);
      // Seven rows, from -0.2 up to 0.4.
      for (float y = -0.2f; y < 0.45f; y += 0.1f)
        p.Fill(Shape::Segment({-0.13f, y}, {0.13f, y}, 0.01f), Rgb(0.85f, 0.6f, 0.15f));
      break;
    case Motif::SUNFLOWER:
      p.Fill(Shape::Segment({0, -0.6f}, {0, 0.05f}, 0.035f), LEAF);
      p.Fill(Shape::Ellipse({-0.14f, -0.32f}, {0.14f, 0.05f}), LEAF);
      // Petals are turned by their own angle so that their long axis points outwards. They reach
      // from 0.14 to 0.36, and the disc of radius 0.16 then covers their inner tips.
      for (int i = 0; i < 12; ++i) {
        const float a = PI * static_cast<float>(i) / 6.0f;
        const glm::vec2 c = glm::vec2(0, 0.18f) + Polar(0.25f, a);
        Ink::Outlined(p, Shape::Ellipse(c, {0.11f, 0.05f}).Rotated(a, c), GOLD, 0.018f);
      }
      Ink::Outlined(p, Shape::Circle({0, 0.18f}, 0.16f), Rgb(0.45f, 0.28f, 0.12f), 0.025f);
      break;
    case Motif::BARN:
      Ink::Outlined(p,
                    Shape::Polygon({{-0.42f, -0.45f},
                                    {0.42f, -0.45f},
                                    {0.42f, 0.05f},
                                    {0.25f, 0.35f},
                                    {-0.25f, 0.35f},
                                    {-0.42f, 0.05f}}),
                    RED, LINE);
      Ink::Outlined(p, Shape::Box({0, -0.25f}, {0.18f, 0.2f}), WHITE, 0.02f);
      p.Fill(Shape::Segment({-0.16f, -0.43f}, {0.16f, -0.07f}, 0.02f)
                 .Union(Shape::Segment({0.16f, -0.43f}, {-0.16f, -0.07f}, 0.02f)),
             WHITE);
      p.Fill(Shape::Box({0, 0.15f}, {0.09f, 0.07f}), WHITE);
      break;
    case Motif::PEAR: {
      // A large circle below a smaller one, overlapping by 0.15, forms the pear in one outline.
      const Shape pear = Shape::Circle({0, -0.18f}, 0.3f).Union(Shape::Circle({0, 0.15f}, 0.18f));
      p.Fill(Shape::Segment({0, 0.3f}, {-0.04f, 0.48f}, 0.03f), WOOD);
      Ink::Outlined(p, pear, Rgb(0.75f, 0.85f, 0.3f), LINE);
      Ink::Shine(p, pear, {-0.12f, -0.05f}, {0.06f, 0.12f}, 0.5f);
      break;
    }
  }
}

// The paper colour behind each stamp's motif, a lighter cut of its theme's sky.
glm::vec4 StampField(const Theme& t) { return glm::mix(t.skyTop, glm::vec4(1.0f), 0.1f); }

}  // namespace

// Both numbers count from 1 in the recipes below, so package 3, card 5 gives "cards/3/5". Nothing
// checks the range, and a lookup by name has to use the same counting.
std::string CardArt::Name(int package, int card) {
  return "cards/" + std::to_string(package) + "/" + std::to_string(card);
}

// Returns PACKAGES * CARDS recipes, package by package. Nothing is painted here; the drawing
// happens when a recipe's function is called.
std::vector<SpriteRecipe> CardArt::Cards() {
  std::vector<SpriteRecipe> r;
  for (int package = 1; package <= PACKAGES; ++package) {
    for (int card = 1; card <= CARDS; ++card) {
      // A reference into the constant table, not a copy; this is why the function below may
      // capture it by reference. The tables start at 0, hence the - 1 here and on the next line.
      const Theme& theme = THEMES[package - 1];
      const Motif motif = theme.cards[static_cast<size_t>(card - 1)];
      // The two sizes have the same proportions, 192 / 256 = 180 / 240 = 0.75. The motif and the
      // card number are captured by value because they are gone once the loop moves on.
      r.push_back({Name(package, card),
                   {192, 256},
                   {180, 240},
                   {0, 0, 0, 0},
                   [&theme, motif, card](Painter& p) {
                     const glm::vec2 h = p.HalfExtent();
                     p.Fill(Shape::Box({0, 0}, h - 0.04f, 0.16f), theme.frame);
                     // The window is 0.2 shorter than the picture at each end and shifted up by
                     // 0.08. That leaves 0.12 above it and 0.28 below, the wider strip being the
                     // room for the pips.
                     const Shape window = Shape::Box({0, 0.08f}, h - glm::vec2(0.1f, 0.2f), 0.1f);
                     PaintBackdrop(p, window, theme);
                     // Stroked after the backdrop, which would cover the inner half of the line,
                     // and before the motif, which may reach over it.
                     p.Stroke(window, 0.025f, glm::vec4(1, 1, 1, 0.7f));
                     Draw(p, motif, theme);
                     // The card's number as pips along the bottom edge.
                     for (int i = 0; i < card; ++i) {
                       // Centres the row with a spacing of 0.12: one pip sits at 0, four at -0.18,
                       // -0.06, 0.06 and 0.18.
                       const float x =
                           (static_cast<float>(i) - (static_cast<float>(card) - 1) * 0.5f) * 0.12f;
                       p.Fill(Shape::Circle({x, -h.y + 0.08f}, 0.04f), glm::vec4(1, 1, 1, 0.9f));
                     }
                   }});
    }
  }
  return r;
}

// One recipe for each name in Sprites::STAMP_PICTURES, in that order, so a name's position there
// decides its theme.
std::vector<SpriteRecipe> CardArt::Stamps() {
  std::vector<SpriteRecipe> r;
  int index = 0;
  for (const char* name : Sprites::STAMP_PICTURES) {
    // The remainder keeps the index inside the table if there are more names than themes; the
    // themes then repeat from the first.
    const Theme& theme = THEMES[index % PACKAGES];
    r.push_back({name, {176, 208}, {132, 156}, {0, 0, 0, 0}, [&theme](Painter& p) {
                   const glm::vec2 h = p.HalfExtent() - 0.02f;
                   Shape paper = Shape::Box({0, 0}, h);
                   // Perforations: bites along all four edges.
                   for (int i = -4; i <= 4; ++i) {
                     // t runs from -1 to 1 in steps of 0.25, nine bites to an edge. The corners
                     // are reached from two edges, and taking the same circle out twice changes
                     // nothing.
                     const float t = static_cast<float>(i) / 4.0f;
                     for (glm::vec2 c : {glm::vec2(t * h.x, h.y), glm::vec2(t * h.x, -h.y),
                                         glm::vec2(h.x, t * h.y), glm::vec2(-h.x, t * h.y)}) {
                       paper = paper.Subtract(Shape::Circle(c, 0.06f));
                     }
                   }
                   p.Fill(paper, glm::vec4(0.99f, 0.96f, 0.88f, 1));
                   // The stroke uses the paper after its bites are taken, so the line follows the
                   // perforated edge.
                   p.Stroke(paper, 0.02f, Ink::OUTLINE);
                   const Shape window = Shape::Box({0, 0}, h - 0.14f, 0.04f);
                   p.Fill(window, StampField(theme));
                   PaintBackdrop(p, window, theme);
                   p.Stroke(window, 0.025f, theme.frame);
                   // The first card's motif doubles as the stamp's picture, so changing the head
                   // of a theme's list changes both.
                   Draw(p, theme.cards[0], theme);
                 }});
    ++index;
  }
  return r;
}

}  // namespace game
