/*
 * Collects quads and triangles on the CPU and draws them in the order they were added, with as few
 * state changes as that order allows. Consecutive shapes with the same texture and opacity join
 * one run, and each run becomes one draw call. The texture value picks the shader: 0 for glyphs,
 * PLAIN for bare colour, anything else for a picture. A frame goes through Begin, the Add calls
 * and Draw, after Init has succeeded once.
 */
#include "engine/gl/QuadBatch.h"

#include <cstddef>

#include "engine/gl/BufferOffset.h"

namespace engine {
namespace {

const char* GLYPH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
layout(location = 4) in vec4 aOutline;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
out vec4 vOutline;
void main() {
  vUv = aUv;
  vColor = aColor;
  vParams = aParams;
  vOutline = aOutline;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Pictures, plain colour and glyphs get programs of their own: a software rasteriser runs both
// sides of a branch and interpolates every output, so everything a picture texel can be given
// ready-made is worked out per vertex: the colour comes premultiplied, with zero coverage for
// additive light (it keeps its colour and leaves the destination's coverage alone).
const char* PICTURE_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aParams.y > 0.5 ? 0.0 : aColor.a);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* PICTURE_FRAGMENT = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Paired with the picture vertex shader, whose texture coordinates go unread here.
const char* PLAIN_FRAGMENT = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

const char* GLYPH_FRAGMENT = R"(
uniform sampler2D uFont;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
in vec4 vOutline;
out vec4 fragColor;
void main() {
  float d = texture(uFont, vUv).r;
  // Half a screen pixel of distance, widened for soft shadows.
  float w = max(fwidth(d) * 0.7, 0.004) + vParams.w;
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
  float edge = smoothstep(0.5 - vParams.z - w, 0.5 - vParams.z + w, d);
  fragColor = vec4(vColor.rgb * vColor.a, vColor.a) * fill +
              vec4(vOutline.rgb * vOutline.a, vOutline.a) * max(edge - fill, 0.0);
}
)";

}  // namespace

bool QuadBatch::Init() {
  if (!pictures_.Build("pictures", PICTURE_VERTEX, PICTURE_FRAGMENT) ||
      !plain_.Build("plain quads", PICTURE_VERTEX, PLAIN_FRAGMENT) ||
      !glyphs_.Build("glyphs", GLYPH_VERTEX, GLYPH_FRAGMENT)) {
    return false;
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        BufferOffset(offsetof(Vertex, color)));
  // Normalised bytes reach the shader as 0 to 1, so a stored 51 arrives as 0.2.
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        BufferOffset(offsetof(Vertex, params)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        BufferOffset(offsetof(Vertex, outline)));
  glBindVertexArray(0);
  glUseProgram(pictures_.Program());
  // Sampler units are kept by the program, so setting them once is enough: pictures read unit 0
  // and glyphs unit 1, which lets the font stay bound through a whole Draw.
  glUniform1i(pictures_.Uniform("uTexture"), 0);
  glUseProgram(glyphs_.Program());
  glUniform1i(glyphs_.Uniform("uFont"), 1);
  CheckGlErrors("quad batch init");
  return true;
}

QuadBatch::~QuadBatch() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::Begin() {
  vertices_.clear();
  runs_.clear();
}

// Must run before the vertices are appended, since a new run starts at the current vertex count.
// Only the last run is considered for joining, because reaching back to an earlier one would
// change what covers what.
void QuadBatch::Touch(GLuint texture, bool opaque) {
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().opaque != opaque) {
    runs_.push_back({texture, static_cast<GLint>(vertices_.size()), 0, opaque});
  }
}

void QuadBatch::AddQuad(GLuint texture, const Vertex corners[4]) {
  // Blending can be skipped only for plain colour with full alpha at all four corners and no
  // additive flag in params.y. A picture may have transparent texels, so it is always blended.
  bool opaque = texture == PLAIN;
  for (int i = 0; i < 4 && opaque; ++i) {
    opaque = corners[i].color.a == 255 && corners[i].params.y == 0;
  }
  Touch(texture, opaque);
  // Two triangles share the diagonal from corner 0 to corner 2, so the corners must be given in
  // order around the quad.
  vertices_.insert(vertices_.end(),
                   {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
  runs_.back().count += 6;
}

void QuadBatch::AddTriangle(GLuint texture, const Vertex& a, const Vertex& b, const Vertex& c) {
  // Triangles are always blended, so a plain triangle between opaque plain quads starts a run of
  // its own.
  Touch(texture, false);
  vertices_.insert(vertices_.end(), {a, b, c});
  runs_.back().count += 3;
}

// Answers the number of runs drawn, or 0 when there is nothing to draw or no programs. The blend
// function is the one already in force, and it has to suit premultiplied colours.
int QuadBatch::Draw(const glm::mat4& viewProjection, GLuint font) {
  if (vertices_.empty() || !pictures_.Program() || !glyphs_.Program()) return 0;
  for (const GlShader* shader : {&pictures_, &plain_, &glyphs_}) {
    glUseProgram(shader->Program());
    // Uniforms belong to a program, so the matrix has to be given to each of the three.
    glUniformMatrix4fv(shader->Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const size_t bytes = vertices_.size() * sizeof(Vertex);
  if (bytes > capacity_) {
    // Twice the needed size is reserved so that slowly growing frames rarely reallocate: 1000
    // bytes reserve 2000, a later frame of 1500 fits, and one of 2100 reserves 4200.
    capacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, font);
  glActiveTexture(GL_TEXTURE0);
  GLuint program = 0;
  // Blending is expected to be on at entry. The flag follows the GL state, so a switch is made
  // only where an opaque run meets a blended one.
  bool blending = true;
  for (const Run& run : runs_) {
    if (run.opaque == blending) {
      blending = !run.opaque;
      if (blending) {
        glEnable(GL_BLEND);
      } else {
        glDisable(GL_BLEND);
      }
    }
    const GLuint wanted = run.texture == 0       ? glyphs_.Program()
                          : run.texture == PLAIN ? plain_.Program()
                                                 : pictures_.Program();
    if (wanted != program) {
      glUseProgram(wanted);
      program = wanted;
    }
    // Glyphs read the font from unit 1 and plain quads read no texture; PLAIN is a marker and must
    // not be bound as a texture name.
    if (run.texture != 0 && run.texture != PLAIN) glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  // An opaque last run leaves blending off, so it is turned on again to restore what the next Draw
  // expects.
  if (!blending) glEnable(GL_BLEND);
  glBindVertexArray(0);
  return static_cast<int>(runs_.size());
}

}  // namespace engine
