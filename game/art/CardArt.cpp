#include "game/art/CardArt.h"

#include <cmath>

#include "game/data/Sprites.h"

namespace game {
namespace {

using engine::Painter;
using engine::Shape;

constexpr float PI = 3.14159265358979f;

struct Theme {
  glm::vec4 sky, ground, frame, accent;
};

const Theme THEMES[CardArt::PACKAGES] = {
    {{1.0f, 0.86f, 0.55f, 1},
     {0.95f, 0.55f, 0.25f, 1},
     {0.85f, 0.45f, 0.2f, 1},
     {0.95f, 0.3f, 0.3f, 1}},
    {{0.75f, 0.93f, 0.7f, 1},
     {0.35f, 0.7f, 0.3f, 1},
     {0.25f, 0.55f, 0.25f, 1},
     {0.95f, 0.75f, 0.2f, 1}},
    {{0.7f, 0.88f, 1.0f, 1},
     {0.2f, 0.5f, 0.85f, 1},
     {0.15f, 0.35f, 0.7f, 1},
     {1.0f, 0.55f, 0.45f, 1}},
};

void Motif(Painter& p, int card, const Theme& t) {
  const glm::vec4 white(1, 1, 1, 1), ink = Ink::OUTLINE;
  switch (card) {
    case 1: {  // sun
      for (int i = 0; i < 12; ++i) {
        const float a = PI * static_cast<float>(i) / 6.0f;
        p.Fill(Shape::Segment(0.45f * glm::vec2(std::cos(a), std::sin(a)),
                              0.62f * glm::vec2(std::cos(a), std::sin(a)), 0.05f),
               glm::vec4(1, 0.8f, 0.2f, 1));
      }
      Ink::Outlined(p, Shape::Circle({0, 0.1f}, 0.36f), glm::vec4(1, 0.85f, 0.25f, 1), 0.04f);
      break;
    }
    case 2: {  // house
      Ink::Outlined(p, Shape::Box({0, -0.15f}, {0.4f, 0.3f}, 0.03f), white, 0.04f);
      Ink::Outlined(p, Shape::Polygon({{-0.52f, 0.12f}, {0, 0.55f}, {0.52f, 0.12f}}), t.accent,
                    0.04f);
      p.Fill(Shape::Box({0, -0.27f}, {0.1f, 0.18f}, 0.02f), t.frame);
      p.Fill(Shape::Box({0.22f, -0.05f}, {0.08f, 0.08f}), glm::vec4(0.6f, 0.85f, 1, 1));
      break;
    }
    case 3: {  // tree
      p.Fill(Shape::Box({0, -0.3f}, {0.07f, 0.25f}), glm::vec4(0.55f, 0.33f, 0.16f, 1));
      Ink::Outlined(p,
                    Shape::Circle({0, 0.12f}, 0.3f)
                        .Union(Shape::Circle({-0.2f, -0.02f}, 0.22f))
                        .Union(Shape::Circle({0.2f, -0.02f}, 0.22f)),
                    glm::vec4(0.3f, 0.7f, 0.3f, 1), 0.04f);
      for (glm::vec2 c :
           {glm::vec2(-0.12f, 0.1f), glm::vec2(0.14f, 0.2f), glm::vec2(0.05f, -0.05f)}) {
        p.Fill(Shape::Circle(c, 0.05f), t.accent);
      }
      break;
    }
    case 4: {  // boat
      Ink::Outlined(
          p, Shape::Polygon({{-0.5f, -0.15f}, {0.5f, -0.15f}, {0.32f, -0.4f}, {-0.32f, -0.4f}}),
          t.accent, 0.04f);
      p.Fill(Shape::Box({0, 0.15f}, {0.025f, 0.3f}), ink);
      Ink::Outlined(p, Shape::Polygon({{0.04f, 0.45f}, {0.4f, -0.08f}, {0.04f, -0.08f}}), white,
                    0.035f);
      p.Fill(Shape::Arc({-0.25f, -0.5f}, 0.12f, 0.0f, PI, 0.04f)
                 .Union(Shape::Arc({0.1f, -0.5f}, 0.12f, 0.0f, PI, 0.04f)),
             glm::vec4(1, 1, 1, 0.8f));
      break;
    }
    case 5: {  // fish
      Shape body = Shape::Ellipse({-0.05f, 0}, {0.36f, 0.22f});
      Shape tail = Shape::Polygon({{0.25f, 0}, {0.52f, 0.22f}, {0.52f, -0.22f}});
      Ink::Outlined(p, body.Union(tail), t.accent, 0.04f);
      p.Fill(Shape::Circle({-0.22f, 0.05f}, 0.05f), ink);
      for (float x : {0.0f, 0.12f})
        p.Fill(Shape::Arc({x, 0}, 0.12f, -1.0f, 1.0f, 0.025f), glm::vec4(1, 1, 1, 0.7f));
      break;
    }
    case 6: {  // flower
      p.Fill(Shape::Segment({0, -0.5f}, {0, 0.05f}, 0.03f), glm::vec4(0.3f, 0.6f, 0.25f, 1));
      p.Fill(Shape::Ellipse({0.12f, -0.3f}, {0.12f, 0.05f}), glm::vec4(0.35f, 0.7f, 0.3f, 1));
      for (int i = 0; i < 6; ++i) {
        const float a = PI * static_cast<float>(i) / 3.0f;
        Ink::Outlined(
            p,
            Shape::Circle(glm::vec2(0, 0.15f) + 0.17f * glm::vec2(std::cos(a), std::sin(a)), 0.12f),
            t.accent, 0.03f);
      }
      Ink::Outlined(p, Shape::Circle({0, 0.15f}, 0.1f), glm::vec4(1, 0.85f, 0.25f, 1), 0.03f);
      break;
    }
    case 7: {  // balloon
      p.Fill(Shape::Segment({0, -0.1f}, {0.05f, -0.55f}, 0.015f), ink);
      Shape balloon = Shape::Ellipse({0, 0.18f}, {0.3f, 0.36f});
      Ink::Outlined(p, balloon, t.accent, 0.04f);
      Ink::Shine(p, balloon, {-0.12f, 0.32f}, {0.1f, 0.14f}, 0.6f);
      break;
    }
    default: {  // mountains
      Ink::Outlined(p, Shape::Polygon({{-0.6f, -0.4f}, {-0.15f, 0.35f}, {0.3f, -0.4f}}),
                    glm::vec4(0.55f, 0.6f, 0.75f, 1), 0.04f);
      Ink::Outlined(p, Shape::Polygon({{-0.1f, -0.4f}, {0.3f, 0.2f}, {0.65f, -0.4f}}),
                    glm::vec4(0.45f, 0.5f, 0.68f, 1), 0.04f);
      p.Fill(Shape::Polygon({{-0.27f, 0.17f}, {-0.15f, 0.35f}, {-0.03f, 0.17f}}), white);
      break;
    }
  }
}

// The paper colour behind each stamp's motif.
const glm::vec4 STAMP_FIELDS[] = {
    {1.0f, 0.78f, 0.45f, 1},  {0.62f, 0.86f, 0.55f, 1}, {0.58f, 0.8f, 1.0f, 1},
    {0.45f, 0.42f, 0.75f, 1}, {0.88f, 0.94f, 1.0f, 1},  {0.95f, 0.55f, 0.35f, 1},
    {0.45f, 0.85f, 0.85f, 1}, {1.0f, 0.88f, 0.35f, 1},
};

}  // namespace

std::string CardArt::Name(int package, int card) {
  return "cards/" + std::to_string(package) + "/" + std::to_string(card);
}

std::vector<SpriteRecipe> CardArt::Cards() {
  std::vector<SpriteRecipe> r;
  for (int package = 1; package <= PACKAGES; ++package) {
    for (int card = 1; card <= CARDS; ++card) {
      const Theme theme = THEMES[package - 1];
      r.push_back(
          {Name(package, card), {192, 256}, {180, 240}, {0, 0, 0, 0}, [theme, card](Painter& p) {
             const glm::vec2 h = p.HalfExtent();
             Shape cardShape = Shape::Box({0, 0}, h - 0.04f, 0.16f);
             p.Fill(cardShape, theme.frame);
             Shape inner = Shape::Box({0, 0.08f}, h - glm::vec2(0.1f, 0.2f), 0.1f);
             p.Fill(inner, Ink::Vertical(-h.y, theme.ground, h.y, theme.sky));
             p.Fill(inner.Intersect(Shape::Ellipse({0, -h.y - 0.15f}, {h.x * 1.6f, 0.75f})),
                    theme.ground);
             p.Stroke(inner, 0.025f, glm::vec4(1, 1, 1, 0.7f));
             Motif(p, card, theme);
             // The card's number as pips along the bottom edge.
             for (int i = 0; i < card; ++i) {
               const float x =
                   (static_cast<float>(i) - (static_cast<float>(card) - 1) * 0.5f) * 0.12f;
               p.Fill(Shape::Circle({x, -h.y + 0.08f}, 0.04f), glm::vec4(1, 1, 1, 0.9f));
             }
           }});
    }
  }
  return r;
}

std::vector<SpriteRecipe> CardArt::Stamps() {
  std::vector<SpriteRecipe> r;
  int index = 0;
  for (const char* name : Sprites::STAMP_PICTURES) {
    const Theme theme = THEMES[index % PACKAGES];
    const glm::vec4 field = STAMP_FIELDS[index];
    // Stamp n shows card n's motif: the set looks varied without new drawings.
    const int motif = index + 1;
    r.push_back({name, {176, 208}, {132, 156}, {0, 0, 0, 0}, [theme, field, motif](Painter& p) {
                   const glm::vec2 h = p.HalfExtent() - 0.02f;
                   Shape paper = Shape::Box({0, 0}, h);
                   // Perforations: bites along all four edges.
                   for (int i = -4; i <= 4; ++i) {
                     const float t = static_cast<float>(i) / 4.0f;
                     for (glm::vec2 c : {glm::vec2(t * h.x, h.y), glm::vec2(t * h.x, -h.y),
                                         glm::vec2(h.x, t * h.y), glm::vec2(-h.x, t * h.y)}) {
                       paper = paper.Subtract(Shape::Circle(c, 0.06f));
                     }
                   }
                   p.Fill(paper, glm::vec4(0.99f, 0.96f, 0.88f, 1));
                   p.Stroke(paper, 0.02f, Ink::OUTLINE);
                   Shape inner = Shape::Box({0, 0}, h - 0.14f, 0.04f);
                   p.Fill(inner, Ink::Vertical(-h.y, field * 0.85f + glm::vec4(0, 0, 0, 0.15f), h.y,
                                               field));
                   p.Stroke(inner, 0.025f, theme.frame);
                   Motif(p, motif, theme);
                 }});
    ++index;
  }
  return r;
}

}  // namespace game
