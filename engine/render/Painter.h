#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/ImageData.h"

namespace engine {

// A 2D shape as a signed distance (negative inside) in painter units, with the box outside
// of which it certainly has no coverage (for speed; a loose box is fine).
struct Shape {
  std::function<float(glm::vec2)> distance;
  glm::vec2 boundsMin{-1e9f};
  glm::vec2 boundsMax{1e9f};

  static Shape Circle(glm::vec2 center, float radius);
  static Shape Ellipse(glm::vec2 center, glm::vec2 radii);
  static Shape Box(glm::vec2 center, glm::vec2 halfSize, float cornerRadius = 0.0f);
  static Shape Segment(glm::vec2 a, glm::vec2 b, float radius);
  // A closed polygon, points in either winding.
  static Shape Polygon(std::vector<glm::vec2> points);
  static Shape Star(glm::vec2 center, float outer, float inner, int points, float turn = 0.0f);
  static Shape Heart(glm::vec2 center, float size);
  static Shape Ring(glm::vec2 center, float radius, float thickness);
  // An arc of a ring from angle a0 to a1 (radians, counter-clockwise from +x), round ends.
  static Shape Arc(glm::vec2 center, float radius, float a0, float a1, float thickness);

  Shape Union(const Shape& other) const;
  Shape Subtract(const Shape& other) const;
  Shape Intersect(const Shape& other) const;
  // Grows (positive) or shrinks the shape by `amount`.
  Shape Offset(float amount) const;
  Shape Translated(glm::vec2 by) const;
  Shape Rotated(float radians, glm::vec2 about) const;
};

// How a shape is coloured at each point: straight (not premultiplied) RGBA.
using Paint = std::function<glm::vec4(glm::vec2)>;
Paint Solid(glm::vec4 color);
Paint LinearGradient(glm::vec2 from, glm::vec4 fromColor, glm::vec2 to, glm::vec4 toColor);
Paint RadialGradient(glm::vec2 center, float radius, glm::vec4 inner, glm::vec4 outer);

// Paints anti-aliased shapes into an RGBA picture. Painter units: the origin is the picture's
// centre, y up, and one unit is half the shorter side, so a square picture spans -1..1.
class Painter {
 public:
  Painter(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Painter units per pixel.
  float PixelSize() const { return pixel_; }
  // Half extents of the picture in painter units.
  glm::vec2 HalfExtent() const;

  void Clear(glm::vec4 color);
  // softness widens the edge beyond one pixel (a blurred shadow or glow).
  void Fill(const Shape& shape, const Paint& paint, float softness = 0.0f);
  void Fill(const Shape& shape, glm::vec4 color, float softness = 0.0f) {
    Fill(shape, Solid(color), softness);
  }
  void Stroke(const Shape& shape, float width, glm::vec4 color);
  // A soft drop shadow of the shape.
  void Shadow(const Shape& shape, glm::vec2 offset, float blur, glm::vec4 color);

  glm::vec4 Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  // Rows bottom-up; premultiplied alpha suits bilinear filtering and the renderer's blending.
  ImageData ToImage(bool premultiplied = true) const;

 private:
  int width_;
  int height_;
  float pixel_;
  std::vector<glm::vec4> pixels_;
};

}  // namespace engine
