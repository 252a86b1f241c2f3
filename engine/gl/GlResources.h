#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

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
  };

  explicit GlResources(ArtLibrary& art) : art_(art) {}
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  ArtLibrary& Art() { return art_; }
  // The mesh by name (the placeholder for an unknown one). The instance buffer is bound to
  // attributes 4..8 of the mesh's vertex array so one draw call serves many objects.
  const Mesh& GetMesh(std::string_view name, GLuint instanceBuffer);
  const MeshData& GetMeshData(std::string_view name) { return art_.meshes.Get(name); }
  // The texture by name, uploaded or refreshed as needed; a 1x1 white texture for none.
  GLuint GetTexture(std::string_view name);
  GLuint White() { return GetTexture(""); }

 private:
  struct Texture {
    GLuint id = 0;
    int version = -1;
  };
  Mesh Upload(const MeshData& data, GLuint instanceBuffer);

  ArtLibrary& art_;
  std::map<const MeshData*, Mesh> meshes_;
  std::map<std::string, Texture, std::less<>> textures_;
  GLuint white_ = 0;
};

}  // namespace engine
