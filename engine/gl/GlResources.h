#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ArtLibrary.h"

namespace engine {

// The GPU copies of the art library's meshes and textures, made on first use and refreshed
// when a texture's version changes (sprites painted into an atlas page after start-up).
class GlResources {
 public:
  struct Mesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    GLuint texture = 0;
    // The middle of the mesh's bounds, in its own space: what draw order is judged by.
    glm::vec3 center{0.0f};
  };

  explicit GlResources(ArtLibrary& art) : art_(art) {}
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  ArtLibrary& Art() { return art_; }
  // The mesh by name (the placeholder for an unknown one). The instance buffer is bound to
  // attributes 4..8 of the mesh's vertex array so one draw call serves many objects.
  const Mesh& GetMesh(std::string_view name, GLuint instanceBuffer);
  // Points the bound vertex array's per-instance attributes at `instanceBuffer` from instance
  // `first` on, so one buffer holds every instance of a frame (OpenGL ES 3 has no base
  // instance).
  static void PointInstances(GLuint instanceBuffer, size_t first);
  static constexpr size_t INSTANCE_FLOATS = 20;  // a model matrix and a tint
  const MeshData& GetMeshData(std::string_view name) { return art_.meshes.Get(name); }
  // The texture by name, uploaded or refreshed as needed; a 1x1 white texture for none.
  GLuint GetTexture(std::string_view name);
  GLuint White() { return GetTexture(""); }
  // What a software driver builds a sampling variant for: the uploaded texture's channels,
  // filtering, wrapping and power-of-two sides, as one number (-1 before its upload).
  int LookOf(std::string_view name) const;
  // Meshes sent to the GPU so far.
  int MeshUploads() const { return static_cast<int>(meshes_.size()); }

 private:
  struct Texture {
    GLuint id = 0;
    int version = -1;
    int width = 0, height = 0, channels = 0;
    int look = -1;
    std::vector<ImageData> levels;  // the mipmaps below the picture, largest first
  };
  Mesh Upload(const MeshData& data, GLuint instanceBuffer);

  ArtLibrary& art_;
  std::map<const MeshData*, Mesh> meshes_;
  std::map<std::string, Texture, std::less<>> textures_;
  GLuint white_ = 0;
};

}  // namespace engine
