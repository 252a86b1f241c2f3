#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/gl/GlShader.h"

namespace engine {

// Textured triangles collected for one draw pass (3D sprites and particles, or the interface)
// and drawn with as few calls as the textures allow. Colours are straight alpha; textures are
// premultiplied. A vertex is either a picture texel or a signed-distance glyph.
class QuadBatch {
 public:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
    // x: 255 for a glyph; y: 255 for additive light; z: outline width (glyph, 1/255 em);
    // w: edge softness (glyph).
    glm::u8vec4 params{0};
    glm::u8vec4 outline{0};
  };

  // The texture of quads drawn in their vertex colour alone, with no texel fetched.
  static constexpr GLuint PLAIN = ~0u;

  bool Init();
  ~QuadBatch();

  void Begin();
  // Corners counter-clockwise from the bottom left, uvs likewise. Texture 0 is for glyphs,
  // which sample only the font.
  void AddQuad(GLuint texture, const Vertex corners[4]);
  void AddTriangle(GLuint texture, const Vertex& a, const Vertex& b, const Vertex& c);
  // Draws everything added since Begin with the given transform; `font` is the glyph texture.
  // Expects blending on, as every caller draws; fully opaque plain quads are drawn with it off,
  // which gives the same pixels without reading what is under them. Answers the number of
  // draw calls.
  int Draw(const glm::mat4& viewProjection, GLuint font);
  int TriangleCount() const { return static_cast<int>(vertices_.size() / 3); }

 private:
  struct Run {
    GLuint texture;
    GLint first;
    GLsizei count;
    bool opaque;  // plain colour that covers what is under it: drawn without blending
  };
  void Touch(GLuint texture, bool opaque);

  GlShader pictures_;
  GlShader plain_;
  GlShader glyphs_;
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  size_t capacity_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace engine
