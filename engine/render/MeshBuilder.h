#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

// A rectangle of a texture in uv coordinates; a zero-size region samples one texel.
struct UvRegion {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 At(glm::vec2 t) const { return min + (max - min) * t; }
};

// A cross-section of a loft: a superellipse of half-widths rx (x) and rz (z) at height y.
struct LoftRing {
  float y = 0.0f;
  float rx = 0.5f;
  float rz = 0.5f;
};

// A run of rings sharing one surface look. Normals are smooth inside a band and break between
// bands, so a band edge is a crease (a can's rim, a bottle's cap).
struct LoftBand {
  std::vector<LoftRing> rings;
  glm::vec3 color{1.0f};
  float gloss = 0.0f;
  // Wraps `uv` once around the band (u = 0.5 faces +z, v = 0 at the bottom ring); a band
  // with a zero-size region is plain.
  UvRegion uv;
};

struct LoftOptions {
  int segments = 24;
  // 2 is an ellipse; larger values square the section off (8 reads as a rounded box).
  float exponent = 2.0f;
  bool capBottom = true;
  bool capTop = true;
  glm::vec3 bottomColor{1.0f};
  glm::vec3 topColor{1.0f};
  float capGloss = 0.0f;
  UvRegion plainUv;
};

// Builds meshes from simple solids. Everything added after Mark() can be moved as one part.
class MeshBuilder {
 public:
  explicit MeshBuilder(MeshData& mesh) : mesh_(mesh) {}

  size_t Mark() const { return mesh_.vertices.size(); }
  // Applies a transform to every vertex added since `mark` (normals follow).
  void TransformSince(size_t mark, const glm::mat4& transform);

  uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec3& color,
                     float gloss, glm::vec2 uv);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // A flat quad, corners counter-clockwise as seen from its front.
  void AddQuad(const glm::vec3 corners[4], const glm::vec3& color, float gloss, const UvRegion& uv);

  // An axis-aligned box with flat faces. With a texture region, each face maps its longer side
  // along u of the region, so a plank's grain runs along the plank.
  void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec3& color, float gloss,
              const UvRegion& uv);
  // A surface of revolution-like solid from stacked superellipse sections.
  void AddLoft(const std::vector<LoftBand>& bands, const LoftOptions& options);
  // A smooth ellipsoid.
  void AddEllipsoid(const glm::vec3& center, const glm::vec3& radii, const glm::vec3& color,
                    float gloss, const UvRegion& uv, int segments = 20, int rings = 12);
  // A flat round disc facing `normal`, its texture region mapped across it (a sticker).
  void AddDisc(const glm::vec3& center, const glm::vec3& normal, float radius,
               const glm::vec3& color, float gloss, const UvRegion& uv, int segments = 24);

  // Length around a loft section, for fitting a label to it.
  static float SectionPerimeter(const LoftRing& ring, float exponent);

 private:
  MeshData& mesh_;
};

}  // namespace engine
