#include "game/art/FurnitureArt.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Painter.h"

namespace game {
namespace {

using engine::MeshBuilder;
using engine::UvRegion;

constexpr float ROW_SPACING = 0.9f;

const glm::vec3 FLOOR{0.95f, 0.76f, 0.54f};
const glm::vec3 LIP{0.84f, 0.57f, 0.34f};
const glm::vec3 SIDE{0.8f, 0.55f, 0.33f};
const glm::vec3 BACK{0.8f, 0.58f, 0.4f};
const glm::vec3 EDGE{1.0f, 0.8f, 0.56f};
const glm::vec3 RAIL{0.55f, 0.34f, 0.19f};
const glm::vec3 TAG{1.0f, 0.98f, 0.92f};
const glm::vec3 TAG_BAND{0.86f, 0.27f, 0.2f};
const glm::vec3 INK{0.24f, 0.17f, 0.13f};
const glm::vec3 INK_FAINT{0.62f, 0.55f, 0.5f};

// Cheap value noise for the grain.
float Hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

float Noise(float x, float y) {
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = Hash(xi, yi), b = Hash(xi + 1, yi), c = Hash(xi, yi + 1),
              d = Hash(xi + 1, yi + 1);
  return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

}  // namespace

engine::ImageData FurnitureArt::PaintWood() {
  engine::ImageData image(256, 64, 4);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float fx = static_cast<float>(x) * 2.0f, fy = static_cast<float>(y) * 2.0f;
      // Long rings along u, bent by low noise; a few darker streaks and fine fibres.
      const float bend = Noise(fx * 0.012f, fy * 0.03f) * 6.0f;
      const float rings = 0.5f + 0.5f * std::sin((fy * 0.22f + bend) * 1.7f);
      const float fibre = Noise(fx * 0.35f, fy * 1.6f);
      float v = 0.9f + 0.07f * rings + 0.05f * (fibre - 0.5f);
      if (Noise(fx * 0.02f + 17.0f, fy * 0.15f) > 0.82f) v -= 0.05f;
      uint8_t* p = image.At(x, y);
      p[0] = static_cast<uint8_t>(std::clamp(v * 255.0f, 0.0f, 255.0f));
      p[1] = static_cast<uint8_t>(std::clamp(v * 0.97f * 255.0f, 0.0f, 255.0f));
      p[2] = static_cast<uint8_t>(std::clamp(v * 0.93f * 255.0f, 0.0f, 255.0f));
      p[3] = 255;
    }
  }
  return image;
}

engine::MeshData FurnitureArt::BuildShelf(float width, int rows) {
  engine::MeshData mesh;
  mesh.texture = WOOD;
  MeshBuilder b(mesh);
  const UvRegion wood{{0, 0}, {1, 1}};
  const float front = 0.55f;
  const float back = -static_cast<float>(rows - 1) * ROW_SPACING - 0.6f;
  const float depth = front - back;
  const float zc = (front + back) * 0.5f;
  const float half = width * 0.5f;
  b.AddBox({0, -0.07f, zc}, {width + 0.22f, 0.14f, depth}, FLOOR, 0.15f, wood);
  b.AddBox({0, -0.03f, front + 0.05f}, {width + 0.36f, 0.24f, 0.12f}, LIP, 0.2f, wood);
  for (float side : {-1.0f, 1.0f}) {
    b.AddBox({side * (half + 0.11f), 0.66f, zc}, {0.12f, 1.5f, depth}, SIDE, 0.15f, wood);
  }
  b.AddBox({0, 0.78f, back - 0.05f}, {width + 0.34f, 1.72f, 0.1f}, BACK, 0.1f, wood);
  // The lip's face: a worn, lighter top edge catching the light, a darker rail for the
  // price labels, and on it a label under every place of the front row. Flat quads a hair
  // in front of the lip: a box per detail would cost twelve triangles where two will do.
  const float face = front + 0.11f;
  const UvRegion plain{{0.5f, 0.5f}, {0.5f, 0.5f}};
  // Each layer a little in front of the one it lies on, so the two never fight for depth.
  auto decal = [&](int layer, glm::vec2 centre, glm::vec2 size, glm::vec3 color, float gloss) {
    const float z = face + 0.003f * static_cast<float>(layer);
    const glm::vec2 lo = centre - size * 0.5f, hi = centre + size * 0.5f;
    const uint32_t first = b.AddVertex({lo.x, lo.y, z}, {0, 0, 1}, color, gloss, plain.At({0, 0}));
    b.AddVertex({hi.x, lo.y, z}, {0, 0, 1}, color, gloss, plain.At({1, 0}));
    b.AddVertex({hi.x, hi.y, z}, {0, 0, 1}, color, gloss, plain.At({1, 1}));
    b.AddVertex({lo.x, hi.y, z}, {0, 0, 1}, color, gloss, plain.At({0, 1}));
    b.AddTriangle(first, first + 1, first + 2);
    b.AddTriangle(first, first + 2, first + 3);
  };
  const float lipWidth = width + 0.36f;
  decal(1, {0, 0.073f}, {lipWidth, 0.034f}, EDGE, 0.55f);
  decal(1, {0, -0.045f}, {lipWidth - 0.08f, 0.15f}, RAIL, 0.3f);
  const int places = width > 2.0f ? 3 : 1;
  for (int i = 0; i < places; ++i) {
    const float x = places == 1 ? 0.0f : static_cast<float>(i - 1);
    decal(2, {x, -0.045f}, {0.5f, 0.12f}, TAG, 0.25f);
    decal(3, {x - 0.2f, -0.045f}, {0.08f, 0.12f}, TAG_BAND, 0.25f);
    // The price: two large figures and two small ones after the point.
    decal(3, {x - 0.07f, -0.04f}, {0.05f, 0.075f}, INK, 0.1f);
    decal(3, {x - 0.005f, -0.04f}, {0.05f, 0.075f}, INK, 0.1f);
    decal(3, {x + 0.045f, -0.072f}, {0.014f, 0.014f}, INK, 0.1f);
    decal(3, {x + 0.09f, -0.03f}, {0.035f, 0.05f}, INK, 0.1f);
    decal(3, {x + 0.14f, -0.03f}, {0.035f, 0.05f}, INK, 0.1f);
    decal(3, {x + 0.115f, -0.085f}, {0.13f, 0.012f}, INK_FAINT, 0.1f);
  }
  b.TransformSince(0, glm::rotate(glm::mat4(1.0f), glm::radians(TILT_DEGREES), glm::vec3(1, 0, 0)));
  return mesh;
}

engine::MeshData FurnitureArt::BuildBackdrop() {
  // Striped wallpaper made of geometry rather than a picture: a full-screen texture fetch is
  // the dearest thing a software renderer does, and the wall is behind everything.
  engine::MeshData mesh;
  MeshBuilder b(mesh);
  const int columns = 40, rows = 26;
  const float w = 44.0f, h = 52.0f;
  const float stripe = w / static_cast<float>(columns);
  const glm::vec3 top(1.0f, 0.88f, 0.7f), bottom(0.93f, 0.66f, 0.46f);
  for (int i = 0; i < columns; ++i) {
    const float shade = i % 2 == 0 ? 1.0f : 0.955f;
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (int j = 0; j <= rows; ++j) {
      const float y = -h * 0.5f + h * static_cast<float>(j) / rows;
      for (int k = 0; k < 2; ++k) {
        const float x = -w * 0.5f + stripe * static_cast<float>(i + k);
        // A warm glow behind the middle of the board, darker towards the edges.
        const float glow = std::exp(-((x * x) / 60.0f + ((y - 1.0f) * (y - 1.0f)) / 110.0f));
        glm::vec3 c = glm::mix(bottom, top, glm::clamp((y + 12.0f) / 24.0f, 0.0f, 1.0f));
        c = c * (0.8f + 0.26f * glow) * shade;
        b.AddVertex({x, y, 0}, {0, 0, 1}, c, 0.0f, {0, 0});
      }
    }
    for (int j = 0; j < rows; ++j) {
      const uint32_t a0 = first + static_cast<uint32_t>(j * 2);
      b.AddTriangle(a0, a0 + 1, a0 + 3);
      b.AddTriangle(a0, a0 + 3, a0 + 2);
    }
  }
  return mesh;
}

void FurnitureArt::Register(engine::ArtLibrary& art) {
  art.textures.AddTexture(WOOD, PaintWood(), false);
  art.meshes.AddRecipe("shelf_triple", [] { return BuildShelf(3.0f, 3); });
  art.meshes.AddRecipe("shelf_single", [] { return BuildShelf(1.0f, 2); });
  art.meshes.AddRecipe("backdrop", [] { return BuildBackdrop(); });
}

}  // namespace game
