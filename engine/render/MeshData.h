#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// One corner of a triangle as the renderer uploads it. The colour's alpha is the surface's
// gloss (0 matte, 1 shiny): meshes are opaque, so the channel is free for the lighting.
struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::u8vec4 color{255, 255, 255, 0};
  glm::vec2 uv{0.0f};
};

// A triangle mesh made on the CPU. Vertex colours carry the surface colours; `texture` names
// the picture the uv coordinates point into (every texel multiplies the vertex colour), empty
// for none. The renderer tints it all with the material's base colour.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::string texture;
  // Size of the soft contact shadow on the object's local y = 0 plane (x by z), zero for none.
  glm::vec2 contactShadow{0.0f};
  // The slope of the ground the object stands on, as a turn about its local x axis in
  // radians: an upright object on a tilted floor casts its shadow on the floor, not level.
  float contactShadowTilt = 0.0f;

  glm::vec3 BoundsMin() const;
  glm::vec3 BoundsMax() const;
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace engine
