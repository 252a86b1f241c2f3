/*
 * Builds the list of icon recipes, pairing each sprite name with a function that paints that
 * picture. Icons() stores these painters without running any of them; the larger ones are free
 * functions and the short ones are lambdas in the list. Each painter composes shapes by union,
 * intersection and subtraction, then lays them down from back to front, so the order of its calls
 * decides what covers what. Pictures lie within about -1 to 1 with y pointing up, and a box is
 * given by its centre and half extents. The painters share just the constants and the shape
 * helpers at the top, and keep no state between calls.
 */
#include "game/art/IconArt.h"

#include <cmath>

#include "game/data/Sprites.h"

namespace game {
namespace {

using engine::Painter;
using engine::Shape;
using Ink::Outlined;
using Ink::Shine;
using Ink::Vertical;

constexpr float PI = 3.14159265358979f;
// Several painters share these colours, so a change shows on more than one icon: GOLD_DARK is the
// foot of the Gold() gradient, but also the gift's knot, the trophy's handles and the bulb's
// glass.
const glm::vec4 WHITE{1, 1, 1, 1};
const glm::vec4 GOLD{1.0f, 0.82f, 0.22f, 1};
const glm::vec4 GOLD_DARK{0.93f, 0.56f, 0.1f, 1};
const glm::vec4 RED{0.95f, 0.27f, 0.3f, 1};
const glm::vec4 RED_DARK{0.75f, 0.12f, 0.2f, 1};
const glm::vec4 BLUE{0.35f, 0.7f, 1.0f, 1};
const glm::vec4 GREEN{0.38f, 0.82f, 0.32f, 1};
const glm::vec4 GREY{0.72f, 0.74f, 0.8f, 1};
const glm::vec4 WOOD{0.72f, 0.45f, 0.24f, 1};
const glm::vec4 PURPLE{0.66f, 0.42f, 0.95f, 1};

// The two stops are heights in the picture, not in the shape being filled. The coin shows nearly
// the whole blend, while the chest's clasp, from y -0.3 to 0.1, shows only its middle part.
engine::Paint Gold() { return Vertical(-0.9f, GOLD_DARK, 0.9f, glm::vec4(1, 0.93f, 0.5f, 1)); }

// A straight arrow with its tip exactly at `to`. `head` is half the width of the triangle's base,
// and the shaft ends 1.1 heads before the tip. From (0, 0.8) to (0, -0.8) with head 0.5, the base
// sits at y -0.25 with corners at x -0.5 and 0.5. The two points must differ, since a zero vector
// cannot be normalised.
Shape Arrow(glm::vec2 from, glm::vec2 to, float width, float head) {
  const glm::vec2 d = glm::normalize(to - from), n(-d.y, d.x);
  const glm::vec2 base = to - d * head * 1.1f;
  return Shape::Segment(from, base, width)
      .Union(Shape::Polygon({to, base + n * head, base - n * head}));
}

// A curved arrow around `center` from angle a0 to a1 (counter-clockwise), head at a1.
Shape CurvedArrow(glm::vec2 center, float radius, float a0, float a1, float width) {
  // The arc ends here, but the triangle's point lies further on, 1.2 heads along the tangent. The
  // gap between a1 and a0 has to leave room for that.
  const glm::vec2 tip = center + radius * glm::vec2(std::cos(a1), std::sin(a1));
  // The direction of travel at a1 for a counter-clockwise arc; swapping a0 and a1 would not turn
  // the head round.
  const glm::vec2 tangent(-std::sin(a1), std::cos(a1));
  const glm::vec2 out(std::cos(a1), std::sin(a1));
  const float head = width * 2.4f;
  return Shape::Arc(center, radius, a0, a1, width * 2.0f)
      .Union(Shape::Polygon({tip + tangent * head * 1.2f, tip + out * head, tip - out * head}));
}

void Coin(Painter& p) {
  Outlined(p, Shape::Circle({0, 0}, 0.86f), Gold());
  p.Fill(Shape::Ring({0, 0}, 0.66f, 0.07f), GOLD_DARK);
  p.Fill(Shape::Star({0, -0.02f}, 0.42f, 0.19f, 5), glm::vec4(1, 0.95f, 0.6f, 1));
  Shine(p, Shape::Circle({0, 0}, 0.86f), {-0.3f, 0.45f}, {0.35f, 0.22f}, 0.5f);
}

void Star(Painter& p) {
  Shape star = Shape::Star({0, -0.04f}, 0.95f, 0.45f, 5).Offset(0.03f);
  Outlined(p, star, Gold());
  Shine(p, star, {-0.15f, 0.35f}, {0.35f, 0.25f}, 0.5f);
}

void Heart(Painter& p) {
  Shape heart = Shape::Heart({0, 0.12f}, 0.78f);
  Outlined(p, heart, Vertical(-0.9f, RED_DARK, 0.8f, glm::vec4(1, 0.45f, 0.5f, 1)));
  Shine(p, heart, {-0.38f, 0.45f}, {0.22f, 0.16f}, 0.6f);
}

void Bulb(Painter& p) {
  // The round bulb and its neck are joined before outlining, so no line is drawn where they meet.
  Shape glass = Shape::Circle({0, 0.2f}, 0.62f).Union(Shape::Box({0, -0.38f}, {0.3f, 0.2f}, 0.06f));
  Outlined(p, glass, Vertical(-0.5f, GOLD_DARK, 0.8f, glm::vec4(1, 0.97f, 0.6f, 1)));
  // The cap reaches up to y -0.5 and the neck down to -0.58, so drawing the cap second hides the
  // neck's lower edge.
  Outlined(p, Shape::Box({0, -0.66f}, {0.3f, 0.16f}, 0.08f), GREY);
  p.Fill(Shape::Segment({-0.26f, -0.62f}, {0.26f, -0.62f}, 0.025f), Ink::OUTLINE);
  Shine(p, glass, {-0.22f, 0.45f}, {0.18f, 0.24f}, 0.6f);
}

void Shuffle(Painter& p) {
  Shape a = Arrow({-0.8f, -0.55f}, {0.8f, 0.55f}, 0.11f, 0.28f);
  Shape b = Arrow({-0.8f, 0.55f}, {0.8f, -0.55f}, 0.11f, 0.28f);
  // The paler arrow goes down first, so the purple one passes over it at the crossing.
  Outlined(p, b, glm::vec4(0.85f, 0.7f, 1, 1));
  Outlined(p, a, PURPLE);
}

void Snowflake(Painter& p) {
  // Everything is gathered into one shape and outlined once; outlining arm by arm would draw dark
  // lines through the middle.
  Shape flake = Shape::Circle({0, 0}, 0.16f);
  for (int i = 0; i < 6; ++i) {
    // The first arm points straight up and the others follow at steps of 60 degrees.
    const float a = PI / 2 + PI * static_cast<float>(i) / 3.0f;
    const glm::vec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x);
    flake = flake.Union(Shape::Segment({0, 0}, d * 0.82f, 0.09f));
    // A side branch leaves halfway up the arm at 45 degrees, as d and n are perpendicular and of
    // equal length. It ends 0.72 along the arm and 0.22 to the side, short of the arm's own end at
    // 0.82.
    flake = flake.Union(Shape::Segment(d * 0.5f, d * 0.5f + (d + n) * 0.22f, 0.07f));
    flake = flake.Union(Shape::Segment(d * 0.5f, d * 0.5f + (d - n) * 0.22f, 0.07f));
  }
  Outlined(p, flake,
           Vertical(-0.9f, glm::vec4(0.45f, 0.75f, 1, 1), 0.9f, glm::vec4(0.85f, 0.97f, 1, 1)));
}

void Lock(Painter& p) {
  // The shackle is a half circle whose ends stop at y 0.2, exactly the top of the body (-0.28 +
  // 0.48). The body is drawn afterwards and covers the cut ends, so move the two together.
  Outlined(p, Shape::Arc({0, 0.2f}, 0.38f, 0.0f, PI, 0.16f), GREY);
  Shape body = Shape::Box({0, -0.28f}, {0.62f, 0.48f}, 0.14f);
  Outlined(p, body, Gold());
  p.Fill(Shape::Circle({0, -0.2f}, 0.12f).Union(Shape::Box({0, -0.4f}, {0.05f, 0.14f})),
         Ink::OUTLINE);
  Shine(p, body, {-0.2f, 0.05f}, {0.35f, 0.12f}, 0.45f);
}

void Plus(Painter& p) {
  Outlined(p, Shape::Circle({0, 0}, 0.86f),
           Vertical(-0.9f, glm::vec4(0.2f, 0.62f, 0.22f, 1), 0.9f, GREEN));
  p.Fill(Shape::Box({0, 0}, {0.5f, 0.15f}, 0.06f).Union(Shape::Box({0, 0}, {0.15f, 0.5f}, 0.06f)),
         WHITE);
}

// White glyph pictures for round buttons, with a soft shadow so they read on any colour.
void WhiteGlyph(Painter& p, const Shape& shape) {
  // The shadow has to come first, or it would darken the white glyph instead of showing below it.
  p.Shadow(shape, {0, -0.06f}, 0.05f, {0, 0, 0, 0.3f});
  p.Fill(shape, WHITE);
}

void Medal(Painter& p, glm::vec4 light, glm::vec4 dark) {
  // The ribbons cross above the disc, red over blue, and their lower ends are hidden by the disc,
  // which is drawn after them.
  Outlined(p, Shape::Polygon({{-0.5f, 0.95f}, {-0.15f, 0.95f}, {0.1f, 0.2f}, {-0.2f, 0.1f}}),
           glm::vec4(0.3f, 0.55f, 0.95f, 1));
  Outlined(p, Shape::Polygon({{0.5f, 0.95f}, {0.15f, 0.95f}, {-0.1f, 0.2f}, {0.2f, 0.1f}}), RED);
  Shape disc = Shape::Circle({0, -0.3f}, 0.6f);
  // The gradient takes its lower colour first, hence dark before light. Its stops at -0.9 and 0.3
  // are the disc's bottom and top (-0.3 minus and plus 0.6).
  Outlined(p, disc, Vertical(-0.9f, dark, 0.3f, light));
  p.Fill(Shape::Star({0, -0.32f}, 0.32f, 0.14f, 5), glm::vec4(1, 1, 1, 0.65f));
  Shine(p, disc, {-0.2f, -0.05f}, {0.28f, 0.15f}, 0.5f);
}

void Chest(Painter& p) {
  Shape lid =
      Shape::Box({0, 0.3f}, {0.85f, 0.3f}, 0.28f).Intersect(Shape::Box({0, 0.25f}, {0.9f, 0.35f}));
  Shape box = Shape::Box({0, -0.35f}, {0.85f, 0.42f}, 0.08f);
  Outlined(p, box, Vertical(-0.8f, glm::vec4(0.55f, 0.32f, 0.15f, 1), 0.1f, WOOD));
  Outlined(
      p, lid,
      Vertical(0.0f, glm::vec4(0.6f, 0.36f, 0.18f, 1), 0.6f, glm::vec4(0.85f, 0.55f, 0.3f, 1)));
  // Covers the seam: the body reaches up to y 0.07 and the lid down to 0, while this band spans
  // -0.09 to 0.05.
  p.Fill(Shape::Box({0, -0.02f}, {0.88f, 0.07f}), GOLD);
  // The straps run from y -0.75 to 0.55, just inside the body's bottom at -0.77 and the lid's top
  // at 0.6. They cross the band, so the clasp comes last to sit on top of it.
  for (float x : {-0.55f, 0.55f}) p.Fill(Shape::Box({x, -0.1f}, {0.08f, 0.65f}), GOLD_DARK);
  Outlined(p, Shape::Box({0, -0.1f}, {0.16f, 0.2f}, 0.05f), Gold(), 0.05f);
}

void Gift(Painter& p) {
  Shape box = Shape::Box({0, -0.3f}, {0.72f, 0.5f}, 0.08f);
  Outlined(p, box, Vertical(-0.8f, RED_DARK, 0.2f, RED));
  Outlined(p, Shape::Box({0, 0.25f}, {0.82f, 0.16f}, 0.06f), RED);
  // One ribbon crosses both box and lid, so it can only be drawn once both are in place.
  p.Fill(Shape::Box({0, -0.2f}, {0.13f, 0.62f}), GOLD);
  // The bow's two loops are mirror images, each an ellipse with a smaller one cut out. Their inner
  // ends stop 0.02 from the middle, where the knot drawn afterwards covers them.
  for (float s : {-1.0f, 1.0f}) {
    Outlined(p,
             Shape::Ellipse({s * 0.28f, 0.58f}, {0.26f, 0.17f})
                 .Subtract(Shape::Ellipse({s * 0.28f, 0.58f}, {0.12f, 0.06f})),
             GOLD, 0.05f);
  }
  p.Fill(Shape::Circle({0, 0.48f}, 0.12f), GOLD_DARK);
}

void Trophy(Painter& p) {
  // The bowl is the lower part of a circle whose radius, 0.55, equals the half width of the box
  // above, so the straight sides run into the curve without a step. Change both together.
  Shape cup =
      Shape::Box({0, 0.45f}, {0.55f, 0.35f}, 0.05f)
          .Union(Shape::Circle({0, 0.15f}, 0.55f).Intersect(Shape::Box({0, -0.1f}, {0.6f, 0.3f})));
  // Full rings, drawn before the cup so that it hides their inner parts and leaves two handles.
  for (float s : {-1.0f, 1.0f})
    Outlined(p, Shape::Ring({s * 0.6f, 0.38f}, 0.22f, 0.09f), GOLD_DARK);
  Outlined(p, cup, Gold());
  Outlined(p, Shape::Box({0, -0.42f}, {0.1f, 0.18f}), Gold());
  Outlined(p, Shape::Box({0, -0.72f}, {0.42f, 0.14f}, 0.05f),
           Vertical(-0.9f, glm::vec4(0.5f, 0.3f, 0.15f, 1), -0.55f, WOOD));
  p.Fill(Shape::Star({0, 0.35f}, 0.22f, 0.1f, 5), glm::vec4(1, 1, 0.85f, 1));
}

void Gear(Painter& p) {
  Shape gear = Shape::Circle({0, 0}, 0.6f);
  for (int i = 0; i < 8; ++i) {
    const float a = PI * static_cast<float>(i) / 4.0f;
    // The bar is centred on the gear and reaches 0.86 both ways, beyond the disc's 0.6, so its two
    // ends stick out as opposite teeth. Turning in steps of 45 degrees puts teeth at eight places.
    gear = gear.Union(Shape::Box({0, 0}, {0.16f, 0.86f}, 0.06f).Rotated(a, {0, 0}));
  }
  // The hole must be cut after the loop, because the bars pass through the centre and would fill
  // it again.
  gear = gear.Subtract(Shape::Circle({0, 0}, 0.26f));
  Outlined(
      p, gear,
      Vertical(-0.9f, glm::vec4(0.55f, 0.58f, 0.66f, 1), 0.9f, glm::vec4(0.9f, 0.92f, 0.96f, 1)));
}

void Store(Painter& p) {
  Outlined(p, Shape::Box({0, -0.3f}, {0.72f, 0.48f}, 0.05f), glm::vec4(0.98f, 0.93f, 0.8f, 1));
  Outlined(p, Shape::Box({0, -0.42f}, {0.2f, 0.36f}, 0.04f), WOOD);
  Shape awning = Shape::Box({0, 0.35f}, {0.88f, 0.22f}, 0.06f);
  // The awning is filled stripe by stripe, so its outline is laid underneath as one grown copy;
  // outlining each stripe would put dark lines between them.
  p.Fill(awning.Offset(0.07f), Ink::OUTLINE);
  for (int i = 0; i < 5; ++i) {
    // Five stripes of 0.352 fill the awning's width of 1.76 exactly, the first from x -0.88 to
    // -0.528. The odd count makes both outer stripes red.
    const float x0 = -0.88f + 0.352f * static_cast<float>(i);
    p.Fill(awning.Intersect(Shape::Box({x0 + 0.176f, 0.35f}, {0.176f, 0.3f})), i % 2 ? WHITE : RED);
  }
  for (int i = 0; i < 5; ++i) {
    const float x = -0.704f + 0.352f * static_cast<float>(i);
    // A scallop hangs under each stripe with the same centre and colour. Its circle is centred on
    // the awning's lower edge, y 0.13, and the box keeps only the part below that edge.
    p.Fill(Shape::Circle({x, 0.13f}, 0.176f).Intersect(Shape::Box({x, 0.05f}, {0.2f, 0.08f})),
           i % 2 ? WHITE : RED);
  }
}

void Album(Painter& p) {
  Shape book = Shape::Box({0.05f, 0}, {0.68f, 0.85f}, 0.1f);
  Outlined(p, book, Vertical(-0.9f, glm::vec4(0.2f, 0.45f, 0.85f, 1), 0.9f, BLUE));
  p.Fill(Shape::Box({-0.55f, 0}, {0.1f, 0.85f}), glm::vec4(0.15f, 0.3f, 0.65f, 1));
  Outlined(p, Shape::Box({0.12f, 0.1f}, {0.36f, 0.42f}, 0.05f), WHITE, 0.04f);
  p.Fill(Shape::Star({0.12f, 0.1f}, 0.26f, 0.12f, 5), GOLD);
}

void Stamp(Painter& p) {
  Shape paper = Shape::Box({0, 0}, {0.75f, 0.85f}, 0.02f);
  // Seven holes on each side, 0.22 apart, from -0.66 to 0.66.
  for (int i = -3; i <= 3; ++i) {
    const float t = static_cast<float>(i) * 0.22f;
    // The centres lie on the paper's edges, so half of each hole bites in, 0.07 deep. That leaves
    // the paper whole to x 0.68 and y 0.78, clear of the picture inside at 0.52 and 0.62.
    for (glm::vec2 c :
         {glm::vec2(t, 0.85f), glm::vec2(t, -0.85f), glm::vec2(0.75f, t), glm::vec2(-0.75f, t)}) {
      paper = paper.Subtract(Shape::Circle(c, 0.07f));
    }
  }
  Outlined(p, paper, glm::vec4(0.99f, 0.95f, 0.85f, 1), 0.05f);
  Outlined(p, Shape::Box({0, 0}, {0.52f, 0.62f}, 0.04f),
           Vertical(-0.6f, glm::vec4(0.95f, 0.5f, 0.3f, 1), 0.6f, glm::vec4(0.55f, 0.8f, 1, 1)),
           0.03f);
  p.Fill(Shape::Circle({0.15f, 0.2f}, 0.16f), GOLD);
  // The hills' lower corners are those of the picture's frame, so resizing the frame means moving
  // these points too.
  p.Fill(Shape::Polygon(
             {{-0.52f, -0.62f}, {-0.1f, -0.05f}, {0.2f, -0.35f}, {0.52f, -0.1f}, {0.52f, -0.62f}}),
         glm::vec4(0.3f, 0.65f, 0.3f, 1));
}

void Ranking(Painter& p) {
  // All three steps stand on y -0.85, which is each centre minus its half height. To change a
  // step's height, move its centre by the same amount as the half height.
  Outlined(p, Shape::Box({0, -0.3f}, {0.28f, 0.55f}, 0.05f), Gold());
  Outlined(p, Shape::Box({-0.58f, -0.45f}, {0.28f, 0.4f}, 0.05f), glm::vec4(0.8f, 0.84f, 0.92f, 1));
  Outlined(p, Shape::Box({0.58f, -0.55f}, {0.28f, 0.3f}, 0.05f), glm::vec4(0.92f, 0.6f, 0.35f, 1));
  // The same star grown by 0.05 and filled dark makes the outline, so it has to lie under the gold
  // one.
  p.Fill(Shape::Star({0, 0.52f}, 0.3f, 0.13f, 5).Offset(0.05f), Ink::OUTLINE);
  p.Fill(Shape::Star({0, 0.52f}, 0.3f, 0.13f, 5), GOLD);
}

void Hand(Painter& p) {
  Shape finger = Shape::Segment({0.05f, 0.1f}, {0.05f, 0.85f}, 0.16f);
  Shape palm = Shape::Box({0.12f, -0.32f}, {0.42f, 0.45f}, 0.3f);
  Shape thumb = Shape::Segment({-0.32f, -0.2f}, {-0.55f, 0.12f}, 0.13f);
  // Joined before outlining, so that finger, palm and thumb read as one hand with a single
  // contour.
  Shape hand = finger.Union(palm).Union(thumb);
  Outlined(p, hand,
           Vertical(-0.8f, glm::vec4(0.98f, 0.72f, 0.55f, 1), 0.9f, glm::vec4(1, 0.86f, 0.72f, 1)));
  for (float x : {0.28f, 0.48f})
    p.Fill(Shape::Segment({x, 0.0f}, {x, 0.12f}, 0.02f), glm::vec4(0.8f, 0.5f, 0.35f, 1));
  // The cuff is drawn last and covers the bottom of the palm.
  Outlined(p, Shape::Box({0.12f, -0.86f}, {0.4f, 0.1f}, 0.04f), BLUE, 0.05f);
}

void Wheel(Painter& p) {
  const glm::vec4 colors[6] = {RED, GOLD, GREEN, BLUE, PURPLE, glm::vec4(1, 0.6f, 0.2f, 1)};
  // A dark disc of radius 0.9 under wedges trimmed to 0.82 leaves a rim 0.08 wide.
  p.Fill(Shape::Circle({0, 0}, 0.9f), Ink::OUTLINE);
  for (int i = 0; i < 6; ++i) {
    const float a0 = PI * static_cast<float>(i) / 3.0f, a1 = a0 + PI / 3.0f;
    // The corner at 1.2 pushes the wedge's outer side beyond the circle that trims it. With only
    // the two corners at 0.84, that side would be a straight chord coming within 0.84 * cos(30
    // degrees), about 0.73, of the centre, and the wheel would have flat edges.
    Shape wedge =
        Shape::Polygon({{0, 0},
                        0.84f * glm::vec2(std::cos(a0), std::sin(a0)),
                        1.2f * glm::vec2(std::cos((a0 + a1) * 0.5f), std::sin((a0 + a1) * 0.5f)),
                        0.84f * glm::vec2(std::cos(a1), std::sin(a1))})
            .Intersect(Shape::Circle({0, 0}, 0.82f));
    p.Fill(wedge, colors[i]);
  }
  Outlined(p, Shape::Circle({0, 0}, 0.16f), Gold(), 0.05f);
  // The pointer hangs from the top with its tip at y 0.68, over the middle of the second wedge,
  // the one from 60 to 120 degrees.
  Outlined(p, Shape::Polygon({{-0.14f, 0.98f}, {0.14f, 0.98f}, {0, 0.68f}}), WHITE, 0.05f);
}

}  // namespace

std::vector<SpriteRecipe> IconArt::Icons() {
  // Gives every icon the same sizes, so that only the name and the painter differ. Painters must
  // take a Painter& alone, which is why those needing more arguments are wrapped in lambdas.
  auto icon = [](const char* name, std::function<void(Painter&)> paint) {
    return SpriteRecipe{name, {144, 144}, {96, 96}, {0, 0, 0, 0}, std::move(paint)};
  };
  std::vector<SpriteRecipe> r;
  r.push_back(icon(Sprites::COIN, Coin));
  r.push_back(icon(Sprites::STAR, Star));
  r.push_back(icon(Sprites::HEART, Heart));
  r.push_back(icon(Sprites::HINT, Bulb));
  r.push_back(icon(Sprites::SHUFFLE, Shuffle));
  r.push_back(icon(Sprites::FREEZE, Snowflake));
  r.push_back(icon(Sprites::LOCK, Lock));
  r.push_back(icon(Sprites::PLUS, Plus));
  r.push_back(icon(Sprites::PAUSE, [](Painter& p) {
    WhiteGlyph(p, Shape::Box({-0.3f, 0}, {0.17f, 0.62f}, 0.1f)
                      .Union(Shape::Box({0.3f, 0}, {0.17f, 0.62f}, 0.1f)));
  }));
  r.push_back(icon(Sprites::GLOBE, [](Painter& p) {
    // A globe's outline with its equator, two parallels and a meridian's ellipse.
    WhiteGlyph(p, Shape::Ring({0, 0}, 0.66f, 0.1f)
                      .Union(Shape::Segment({-0.62f, 0}, {0.62f, 0}, 0.05f))
                      .Union(Shape::Segment({-0.5f, 0.36f}, {0.5f, 0.36f}, 0.045f))
                      .Union(Shape::Segment({-0.5f, -0.36f}, {0.5f, -0.36f}, 0.045f))
                      .Union(Shape::Ellipse({0, 0}, {0.32f, 0.66f})
                                 .Subtract(Shape::Ellipse({0, 0}, {0.23f, 0.58f})))
                      .Union(Shape::Segment({0, 0.62f}, {0, -0.62f}, 0.05f)));
  }));
  // The triangle's box is off centre to the right on purpose of balance: its centroid, at x -0.06,
  // lies close to the middle.
  r.push_back(icon(Sprites::PLAY, [](Painter& p) {
    WhiteGlyph(p, Shape::Polygon({{-0.45f, 0.7f}, {0.72f, 0}, {-0.45f, -0.7f}}).Offset(0.06f));
  }));
  r.push_back(icon(Sprites::HOME, [](Painter& p) {
    Shape roof = Shape::Polygon({{-0.85f, 0.05f}, {0, 0.82f}, {0.85f, 0.05f}}).Offset(0.04f);
    // The door is cut from the finished union, down to the house's bottom edge at y -0.8, so the
    // background shows through it instead of white.
    Shape house = roof.Union(Shape::Box({0, -0.35f}, {0.58f, 0.45f}, 0.06f))
                      .Subtract(Shape::Box({0, -0.5f}, {0.16f, 0.3f}, 0.05f));
    WhiteGlyph(p, house);
  }));
  r.push_back(icon(Sprites::REPLAY, [](Painter& p) {
    // The arc leaves about 0.81 radians open, from 1.9 PI round to 0.5. The head reaches 0.288
    // past the arc's end into that opening, so a wider arrow needs a shorter arc.
    WhiteGlyph(p, CurvedArrow({0, 0}, 0.56f, 0.5f, PI * 1.9f, 0.1f));
  }));
  r.push_back(icon(Sprites::CLOSE, [](Painter& p) {
    WhiteGlyph(p, Shape::Segment({-0.55f, -0.55f}, {0.55f, 0.55f}, 0.16f)
                      .Union(Shape::Segment({-0.55f, 0.55f}, {0.55f, -0.55f}, 0.16f)));
  }));
  // The beam's corners match the stems: x -0.22 and 0.7 are their outer sides, y 0.7 and 0.85
  // their tops.
  r.push_back(icon(Sprites::MUSIC, [](Painter& p) {
    WhiteGlyph(
        p,
        Shape::Ellipse({-0.38f, -0.5f}, {0.26f, 0.2f})
            .Union(Shape::Ellipse({0.42f, -0.35f}, {0.26f, 0.2f}))
            .Union(Shape::Box({-0.16f, 0.1f}, {0.06f, 0.6f}))
            .Union(Shape::Box({0.64f, 0.25f}, {0.06f, 0.6f}))
            .Union(Shape::Polygon({{-0.22f, 0.7f}, {0.7f, 0.85f}, {0.7f, 0.6f}, {-0.22f, 0.45f}})));
  }));
  r.push_back(icon(Sprites::SOUND, [](Painter& p) {
    Shape speaker = Shape::Box({-0.55f, 0}, {0.2f, 0.25f}, 0.05f)
                        .Union(Shape::Polygon(
                            {{-0.45f, 0.25f}, {0.0f, 0.62f}, {0.0f, -0.62f}, {-0.45f, -0.25f}}));
    // Both sound waves share one centre and open to the right, about 46 degrees up and down.
    WhiteGlyph(p, speaker.Union(Shape::Arc({0.05f, 0}, 0.35f, -0.8f, 0.8f, 0.1f))
                      .Union(Shape::Arc({0.05f, 0}, 0.65f, -0.8f, 0.8f, 0.1f)));
  }));
  r.push_back(icon(Sprites::VIBRATION, [](Painter& p) {
    Shape phone = Shape::Box({0, 0}, {0.32f, 0.62f}, 0.1f)
                      .Subtract(Shape::Box({0, 0.04f}, {0.22f, 0.44f}, 0.03f));
    Shape waves = Shape::Segment({-0.58f, 0.3f}, {-0.58f, -0.3f}, 0.06f)
                      .Union(Shape::Segment({0.58f, 0.3f}, {0.58f, -0.3f}, 0.06f))
                      .Union(Shape::Segment({-0.8f, 0.18f}, {-0.8f, -0.18f}, 0.06f))
                      .Union(Shape::Segment({0.8f, 0.18f}, {0.8f, -0.18f}, 0.06f));
    WhiteGlyph(p, phone.Union(waves));
  }));
  // Paints nothing but the slash. The wider dark stroke goes first, so that it remains visible as
  // a rim around the red one.
  r.push_back(icon(Sprites::OFF_SLASH, [](Painter& p) {
    p.Fill(Shape::Segment({-0.7f, 0.7f}, {0.7f, -0.7f}, 0.15f), Ink::OUTLINE);
    p.Fill(Shape::Segment({-0.7f, 0.7f}, {0.7f, -0.7f}, 0.1f), RED);
  }));
  r.push_back(icon(Sprites::CLOCK, [](Painter& p) {
    Outlined(p, Shape::Circle({0, 0}, 0.82f), WHITE);
    p.Fill(Shape::Ring({0, 0}, 0.7f, 0.06f), BLUE);
    p.Fill(Shape::Segment({0, 0}, {0, 0.5f}, 0.07f)
               .Union(Shape::Segment({0, 0}, {0.36f, -0.1f}, 0.07f)),
           Ink::OUTLINE);
    // Drawn last to cover the joint where the two hands meet.
    p.Fill(Shape::Circle({0, 0}, 0.09f), RED);
  }));
  r.push_back(icon(Sprites::MEDAL_GOLD,
                   [](Painter& p) { Medal(p, glm::vec4(1, 0.93f, 0.5f, 1), GOLD_DARK); }));
  r.push_back(icon(Sprites::MEDAL_SILVER, [](Painter& p) {
    Medal(p, glm::vec4(0.96f, 0.97f, 1, 1), glm::vec4(0.6f, 0.64f, 0.72f, 1));
  }));
  r.push_back(icon(Sprites::MEDAL_BRONZE, [](Painter& p) {
    Medal(p, glm::vec4(1, 0.75f, 0.5f, 1), glm::vec4(0.7f, 0.4f, 0.2f, 1));
  }));
  r.push_back(icon(Sprites::CHEST, Chest));
  r.push_back(icon(Sprites::GIFT, Gift));
  r.push_back(icon(Sprites::TROPHY, Trophy));
  r.push_back(icon(Sprites::SETTINGS, Gear));
  r.push_back(icon(Sprites::STORE, Store));
  r.push_back(icon(Sprites::ALBUM, Album));
  r.push_back(icon(Sprites::STAMP, Stamp));
  r.push_back(icon(Sprites::RANKING, Ranking));
  r.push_back(icon(Sprites::HAND, Hand));
  r.push_back(icon(Sprites::ARROW_DOWN, [](Painter& p) {
    Outlined(p, Arrow({0, 0.8f}, {0, -0.8f}, 0.2f, 0.5f), GOLD);
  }));
  r.push_back(icon(Sprites::AD, [](Painter& p) {
    Outlined(p, Shape::Box({0, 0.05f}, {0.82f, 0.6f}, 0.16f),
             Vertical(-0.6f, glm::vec4(0.9f, 0.3f, 0.5f, 1), 0.6f, glm::vec4(1, 0.5f, 0.65f, 1)));
    p.Fill(Shape::Polygon({{-0.22f, 0.35f}, {0.35f, 0.05f}, {-0.22f, -0.25f}}).Offset(0.04f),
           WHITE);
    p.Fill(Shape::Box({-0.3f, -0.72f}, {0.08f, 0.12f})
               .Union(Shape::Box({0.3f, -0.72f}, {0.08f, 0.12f})),
           Ink::OUTLINE);
  }));
  r.push_back(icon(Sprites::CHECK, [](Painter& p) {
    // Both strokes share the point (-0.18, -0.45), which closes the corner of the tick; move it in
    // both.
    Shape tick = Shape::Segment({-0.6f, 0.0f}, {-0.18f, -0.45f}, 0.15f)
                     .Union(Shape::Segment({-0.18f, -0.45f}, {0.65f, 0.5f}, 0.15f));
    Outlined(p, tick, GREEN);
  }));
  r.push_back(icon(Sprites::WHEEL, Wheel));
  r.push_back(icon(Sprites::INFINITY_SIGN, [](Painter& p) {
    Outlined(p, Shape::Ring({-0.38f, 0}, 0.3f, 0.14f).Union(Shape::Ring({0.38f, 0}, 0.3f, 0.14f)),
             WHITE, 0.05f);
  }));
  return r;
}

}  // namespace game
