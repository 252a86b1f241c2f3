/*
 * Draws pictures on the CPU from functions: a shape answers how far a point lies from its outline,
 * and a paint answers the colour there. Shapes are combined by wrapping their distance functions
 * in new ones, with a box carried along that still encloses the result. Fill walks the pixels of
 * that box, turns distance into coverage and blends into a float buffer; Stroke and Shadow reshape
 * their input and call Fill. ToImage rounds the buffer to bytes at the end.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;

}  // namespace

// Clips to this image, so x and y may be negative: at x = -3 the copy starts at column 0 here and
// column 3 of the source. A differing channel count leaves the image untouched.
void ImageData::Blit(const ImageData& source, int x, int y) {
  if (source.channels != channels) return;
  for (int row = 0; row < source.height; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= height) continue;
    const int x0 = std::max(0, x);
    const int x1 = std::min(width, x + source.width);
    if (x1 <= x0) continue;
    std::memcpy(At(x0, ty), source.At(x0 - x, row),
                static_cast<size_t>(x1 - x0) * static_cast<size_t>(channels));
  }
}

Shape Shape::Circle(glm::vec2 center, float radius) {
  return {[=](glm::vec2 p) { return glm::length(p - center) - radius; }, center - radius,
          center + radius};
}

Shape Shape::Ellipse(glm::vec2 center, glm::vec2 radii) {
  // A cheap, good-enough distance: exact on the axes, slightly off in between.
  return {[=](glm::vec2 p) {
            // For radii (2, 1) and a point 4 right of the centre, q is (2, 0), k is 2 and k1 is 1,
            // giving the true distance 2. At the centre k1 is 0, so the smaller radius answers
            // instead.
            glm::vec2 q = (p - center) / radii;
            float k = glm::length(q);
            float k1 = glm::length(q / radii);
            return k1 > 1e-6f ? k * (k - 1.0f) / k1 : -std::min(radii.x, radii.y);
          },
          center - radii, center + radii};
}

Shape Shape::Box(glm::vec2 center, glm::vec2 halfSize, float cornerRadius) {
  float r = std::min({cornerRadius, halfSize.x, halfSize.y});
  return {[=](glm::vec2 p) {
            // Measures to a box shrunk by r, then takes r off again, which rounds the corners. The
            // first term counts outside that box and the second, negative, inside it.
            glm::vec2 q = glm::abs(p - center) - halfSize + r;
            return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
          },
          center - halfSize, center + halfSize};
}

Shape Shape::Segment(glm::vec2 a, glm::vec2 b, float radius) {
  return {[=](glm::vec2 p) {
            glm::vec2 pa = p - a, ba = b - a;
            // h is the nearest point's place along the segment, 0 at a and 1 at b. The floor on
            // the divisor turns equal ends into a plain disc.
            float h = glm::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
            return glm::length(pa - ba * h) - radius;
          },
          glm::min(a, b) - radius, glm::max(a, b) + radius};
}

Shape Shape::Polygon(std::vector<glm::vec2> v) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec2 p : v) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The list must hold at least one point, since the search starts from v[0].
  return {[v = std::move(v)](glm::vec2 p) {
            const size_t n = v.size();
            float d = glm::dot(p - v[0], p - v[0]);
            float s = 1.0f;
            for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
              glm::vec2 e = v[j] - v[i];
              glm::vec2 w = p - v[i];
              glm::vec2 b =
                  w - e * glm::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
              d = std::min(d, glm::dot(b, b));
              // Each edge crossed by a sideways ray from p flips the sign, so an odd count ends
              // negative, in either winding. The half-open test in y keeps a corner shared by two
              // edges from counting twice.
              bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            return s * std::sqrt(d);
          },
          lo, hi};
}

Shape Shape::Star(glm::vec2 center, float outer, float inner, int points, float turn) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between the two radii, starting straight up: 5 points give 10 corners, 36
    // degrees apart.
    float a = PI * 0.5f + turn + PI * static_cast<float>(i) / static_cast<float>(points);
    float r = (i % 2 == 0) ? outer : inner;
    v.push_back(center + r * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(v));
}

Shape Shape::Heart(glm::vec2 center, float size) {
  // Two circles and a point below, blended into one outline.
  const float r = size * 0.5f;
  Shape left = Circle(center + glm::vec2(-r * 0.95f, r * 0.35f), r);
  Shape right = Circle(center + glm::vec2(r * 0.95f, r * 0.35f), r);
  Shape tip =
      Polygon({center + glm::vec2(-r * 1.82f, r * 0.05f), center + glm::vec2(0, -size * 1.2f),
               center + glm::vec2(r * 1.82f, r * 0.05f), center + glm::vec2(0, r * 0.6f)});
  return left.Union(right).Union(tip);
}

Shape Shape::Ring(glm::vec2 center, float radius, float thickness) {
  float half = thickness * 0.5f;
  return {[=](glm::vec2 p) { return std::fabs(glm::length(p - center) - radius) - half; },
          center - radius - half, center + radius + half};
}

Shape Shape::Arc(glm::vec2 center, float radius, float a0, float a1, float thickness) {
  float half = thickness * 0.5f;
  return {[=](glm::vec2 p) {
            glm::vec2 d = p - center;
            float a = std::atan2(d.y, d.x);
            float span = a1 - a0;
            // fmod keeps the sign of its input, so two full turns are added to stay non-negative
            // for a0 up to 3 PI. From a0 = 1.5 PI, a point at angle 0 comes out 0.5 PI past the
            // start.
            float rel = std::fmod(a - a0 + 4.0f * PI, 2.0f * PI);
            if (rel <= span) return std::fabs(glm::length(d) - radius) - half;
            // Beyond the sweep the nearer end point counts, which rounds the ends.
            glm::vec2 e0 = center + radius * glm::vec2(std::cos(a0), std::sin(a0));
            glm::vec2 e1 = center + radius * glm::vec2(std::cos(a1), std::sin(a1));
            return std::min(glm::length(p - e0), glm::length(p - e1)) - half;
          },
          center - radius - half, center + radius + half};
}

Shape Shape::Union(const Shape& other) const {
  auto a = distance, b = other.distance;
  return {[a, b](glm::vec2 p) { return std::min(a(p), b(p)); },
          glm::min(boundsMin, other.boundsMin), glm::max(boundsMax, other.boundsMax)};
}

Shape Shape::Subtract(const Shape& other) const {
  auto a = distance, b = other.distance;
  // Inside the other shape -b is positive, which puts the point outside. Cutting cannot grow a
  // shape, so its own box still holds.
  return {[a, b](glm::vec2 p) { return std::max(a(p), -b(p)); }, boundsMin, boundsMax};
}

Shape Shape::Intersect(const Shape& other) const {
  auto a = distance, b = other.distance;
  return {[a, b](glm::vec2 p) { return std::max(a(p), b(p)); },
          glm::max(boundsMin, other.boundsMin), glm::min(boundsMax, other.boundsMax)};
}

Shape Shape::Offset(float amount) const {
  auto a = distance;
  return {[a, amount](glm::vec2 p) { return a(p) - amount; }, boundsMin - std::max(amount, 0.0f),
          boundsMax + std::max(amount, 0.0f)};
}

Shape Shape::Translated(glm::vec2 by) const {
  auto a = distance;
  return {[a, by](glm::vec2 p) { return a(p - by); }, boundsMin + by, boundsMax + by};
}

Shape Shape::Rotated(float radians, glm::vec2 about) const {
  auto a = distance;
  // The sample point is turned back by the opposite angle and looked up in the unrotated shape, so
  // positive radians turn the shape counter-clockwise.
  const float c = std::cos(-radians), s = std::sin(-radians);
  // The rotated box is enclosed by the circle around the original box's corners.
  glm::vec2 corners[4] = {
      boundsMin, {boundsMax.x, boundsMin.y}, boundsMax, {boundsMin.x, boundsMax.y}};
  float reach = 0.0f;
  for (glm::vec2 k : corners) reach = std::max(reach, glm::length(k - about));
  return {[=](glm::vec2 p) {
            glm::vec2 d = p - about;
            return a(about + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y));
          },
          about - reach, about + reach};
}

Paint Solid(glm::vec4 color) {
  return [color](glm::vec2) { return color; };
}

Paint LinearGradient(glm::vec2 from, glm::vec4 fromColor, glm::vec2 to, glm::vec4 toColor) {
  glm::vec2 d = to - from;
  float len2 = std::max(glm::dot(d, d), 1e-9f);
  return [=](glm::vec2 p) {
    // Points beyond either end keep that end's colour. Equal ends make d zero, so fromColor fills
    // everything.
    float t = glm::clamp(glm::dot(p - from, d) / len2, 0.0f, 1.0f);
    return glm::mix(fromColor, toColor, t);
  };
}

Paint RadialGradient(glm::vec2 center, float radius, glm::vec4 inner, glm::vec4 outer) {
  return [=](glm::vec2 p) {
    float t = glm::clamp(glm::length(p - center) / std::max(radius, 1e-6f), 0.0f, 1.0f);
    return glm::mix(inner, outer, t);
  };
}

// At 200 by 100 pixels, pixel_ is 0.02 and HalfExtent gives (2, 1). The later initializers read
// width_ and height_, which must stay declared before them.
Painter::Painter(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixel_(2.0f / static_cast<float>(std::min(width_, height_))),
      pixels_(static_cast<size_t>(width_) * height_, glm::vec4(0.0f)) {}

glm::vec2 Painter::HalfExtent() const {
  return glm::vec2(static_cast<float>(width_), static_cast<float>(height_)) * pixel_ * 0.5f;
}

void Painter::Clear(glm::vec4 color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void Painter::Fill(const Shape& shape, const Paint& paint, float softness) {
  const glm::vec2 half = HalfExtent();
  const float edge = std::max(pixel_ * 0.5f, softness);
  // Pixel range touched by the bounds (grown by the edge width).
  auto toPixel = [&](glm::vec2 p) { return (p + half) / pixel_; };
  glm::vec2 lo = toPixel(shape.boundsMin - edge) - 1.0f;
  glm::vec2 hi = toPixel(shape.boundsMax + edge) + 1.0f;
  const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(hi.x)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(hi.y)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      glm::vec2 p =
          (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) * pixel_ - half;
      float d = shape.distance(p);
      if (d >= edge) continue;
      // Coverage is 1 at -edge, 0.5 on the outline and 0 at edge; a soft fill then eases both ends
      // of that ramp.
      float coverage = glm::clamp(0.5f - d / (2.0f * edge), 0.0f, 1.0f);
      if (softness > pixel_) coverage = coverage * coverage * (3.0f - 2.0f * coverage);
      glm::vec4 src = paint(p);
      float a = src.a * coverage;
      if (a <= 0.0f) continue;
      glm::vec4& dst = pixels_[static_cast<size_t>(y) * width_ + x];
      // Straight-alpha "over".
      float outA = a + dst.a * (1.0f - a);
      // Dividing by outA brings the weighted sum back to straight colour: alpha 0.5 over 0.5 gives
      // outA 0.75 from weights 0.5 and 0.25.
      glm::vec3 rgb =
          (glm::vec3(src) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / std::max(outA, 1e-6f);
      dst = glm::vec4(rgb, outA);
    }
  }
}

void Painter::Stroke(const Shape& shape, float width, glm::vec4 color) {
  auto a = shape.distance;
  float half = width * 0.5f;
  Shape outline{[a, half](glm::vec2 p) { return std::fabs(a(p)) - half; }, shape.boundsMin - half,
                shape.boundsMax + half};
  Fill(outline, color);
}

void Painter::Shadow(const Shape& shape, glm::vec2 offset, float blur, glm::vec4 color) {
  // Blends over what is already there, so it has to come before the Fill of the shape that casts
  // it.
  Fill(shape.Translated(offset), color, blur);
}

ImageData Painter::ToImage(bool premultiplied) const {
  ImageData image(width_, height_, 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      glm::vec4 c = glm::clamp(Pixel(x, y), 0.0f, 1.0f);
      // White at alpha 0.5 is stored as 128 in all four channels.
      if (premultiplied) c = glm::vec4(glm::vec3(c) * c.a, c.a);
      uint8_t* out = image.At(x, y);
      for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>(c[k] * 255.0f + 0.5f);
    }
  }
  return image;
}

}  // namespace engine
