// Lofted solids: how few vertices they can be drawn with and still keep their outline, shading
// and label.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshBuilder.h"

namespace {

using engine::LoftBand;
using engine::LoftOptions;
using engine::MeshBuilder;
using engine::MeshData;

MeshData Loft(std::vector<engine::LoftRing> rings, float exponent, int segments) {
  LoftBand band;
  band.rings = std::move(rings);
  band.uv = {{0, 0}, {1, 1}};
  LoftOptions options;
  options.exponent = exponent;
  options.segments = segments;
  options.capBottom = options.capTop = false;
  MeshData mesh;
  MeshBuilder(mesh).AddLoft({band}, options);
  return mesh;
}

// Where a ray from the axis at `angle` (0 facing +z, growing towards +x) meets the
// superellipse |x/rx|^e + |z/rz|^e = 1.
float OutlineRadius(float angle, float rx, float rz, float e) {
  const float s = std::fabs(std::sin(angle)), c = std::fabs(std::cos(angle));
  return 1.0f / std::pow(std::pow(s / rx, e) + std::pow(c / rz, e), 1.0f / e);
}

TEST(MeshBuilderTest, RingsOnAStraightRunAddNoVerticesButABulgeKeepsItsRing) {
  const MeshData straight = Loft({{0, 1, 1}, {1, 1, 1}}, 2.0f, 12);
  const MeshData middle = Loft({{0, 1, 1}, {0.4f, 1, 1}, {1, 1, 1}}, 2.0f, 12);
  const MeshData taper = Loft({{0, 1, 1}, {0.5f, 0.75f, 0.75f}, {1, 0.5f, 0.5f}}, 2.0f, 12);
  const MeshData bulge = Loft({{0, 1, 1}, {0.5f, 1.2f, 1.2f}, {1, 1, 1}}, 2.0f, 12);
  EXPECT_EQ(middle.vertices.size(), straight.vertices.size());
  EXPECT_EQ(taper.vertices.size(), straight.vertices.size());
  EXPECT_EQ(bulge.vertices.size(), straight.vertices.size() * 3 / 2);
  for (size_t i = 0; i < straight.vertices.size(); ++i) {
    EXPECT_NEAR(glm::distance(middle.vertices[i].position, straight.vertices[i].position), 0.0f,
                1e-5f);
    EXPECT_NEAR(glm::distance(middle.vertices[i].uv, straight.vertices[i].uv), 0.0f, 1e-5f);
  }
}

// A round section spaces its columns evenly; a squared-off one puts them on its corners, so
// with the same count it follows its outline about as closely, its flat sides stay
// flat-shaded and its label's u still runs evenly along the surface.
TEST(MeshBuilderTest, ColumnsFollowTheOutlineOfRoundAndSquaredSections) {
  struct Case {
    float exponent;
    float rx, rz;
    float maxGap;  // largest allowed distance between the drawn and the true outline, per unit
  };
  const Case cases[] = {
      {2.0f, 1.0f, 1.0f, 0.02f}, {2.0f, 1.0f, 0.4f, 0.03f}, {12.0f, 1.0f, 1.0f, 0.02f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "exponent " << c.exponent << ", " << c.rx << " x " << c.rz);
    const MeshData mesh = Loft({{0, c.rx, c.rz}, {1, c.rx, c.rz}}, c.exponent, 16);
    const size_t columns = mesh.vertices.size() / 2;
    ASSERT_EQ(columns, 17u);
    float worst = 0.0f, length = 0.0f, previousU = -1.0f;
    std::vector<float> along(columns, 0.0f);
    for (size_t i = 1; i < columns; ++i) {
      length += glm::distance(mesh.vertices[i].position, mesh.vertices[i - 1].position);
      along[i] = length;
    }
    for (size_t i = 0; i < columns; ++i) {
      const engine::MeshVertex& v = mesh.vertices[i];
      EXPECT_GT(v.uv.x, previousU);
      previousU = v.uv.x;
      EXPECT_NEAR(v.uv.x, along[i] / length, 0.02f);
      if (i + 1 == columns) break;
      // Halfway between two columns the chord is furthest from the outline.
      const glm::vec3 mid = (v.position + mesh.vertices[i + 1].position) * 0.5f;
      const float angle = std::atan2(mid.x, mid.z);
      worst = std::max(worst, OutlineRadius(angle, c.rx, c.rz, c.exponent) -
                                  glm::length(glm::vec2(mid.x, mid.z)));
    }
    EXPECT_LT(worst, c.maxGap);
    if (c.exponent > 8.0f) {
      for (const engine::MeshVertex& v : mesh.vertices) {
        if (std::fabs(v.position.x) < 0.6f && v.position.z > 0.0f) {
          EXPECT_GT(v.normal.z, 0.999f) << "a vertex on the flat front at x " << v.position.x;
        }
      }
    }
  }
}

}  // namespace
