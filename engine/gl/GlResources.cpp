/*
 * Uploads meshes and textures from the art library to the GPU the first time they are asked for
 * and hands back the cached objects afterwards. Meshes are uploaded once, while textures are
 * compared by version at each request and sent again, in part where possible, when the source has
 * changed. Calls need a current GL context, as does the destructor. An upload changes the bound
 * texture or vertex array, so callers should bind what they need after fetching it.
 */
#include "engine/gl/GlResources.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/gl/BufferOffset.h"
#include "engine/gl/GlShader.h"

namespace engine {
namespace {

void SetFormat(const ImageData& image, GLint& internal, GLenum& format) {
  // One channel is stored as red alone and any other count is treated as RGBA, so the pixel data
  // must have one or four bytes per pixel.
  internal = image.channels == 1 ? GL_R8 : GL_RGBA8;
  format = image.channels == 1 ? GL_RED : GL_RGBA;
}

}  // namespace

GlResources::~GlResources() {
  for (auto& [data, mesh] : meshes_) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
  }
  for (auto& [name, texture] : textures_) glDeleteTextures(1, &texture.id);
  if (white_) glDeleteTextures(1, &white_);
}

const GlResources::Mesh& GlResources::GetMesh(std::string_view name, GLuint instanceBuffer) {
  const MeshData& data = art_.meshes.Get(name);
  // The key is the address of the mesh data, not the name, so names that resolve to the same data
  // share one upload. This relies on the library keeping that data in place. The instance buffer
  // matters only on the first request; a cached mesh keeps the pointers it has.
  auto it = meshes_.find(&data);
  if (it != meshes_.end()) return it->second;
  return meshes_[&data] = Upload(data, instanceBuffer);
}

GlResources::Mesh GlResources::Upload(const MeshData& data, GLuint instanceBuffer) {
  Mesh mesh;
  glGenVertexArrays(1, &mesh.vao);
  glBindVertexArray(mesh.vao);
  glGenBuffers(1, &mesh.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        BufferOffset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        BufferOffset(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        BufferOffset(offsetof(MeshVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(MeshVertex, uv)));
  for (GLuint column = 0; column < 5; ++column) {
    glEnableVertexAttribArray(4 + column);
    // A divisor of 1 advances these attributes once per instance instead of once per vertex.
    glVertexAttribDivisor(4 + column, 1);
  }
  // This binds another array buffer, which does no harm to attributes 0 to 3: each took note of
  // its buffer when its pointer was set.
  PointInstances(instanceBuffer, 0);
  glGenBuffers(1, &mesh.indexBuffer);
  // The index buffer binding is part of the vertex array's state, so it has to happen while that
  // array is bound, and the array is unbound below before anything else can replace it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  mesh.center = (data.BoundsMin() + data.BoundsMax()) * 0.5f;
  glBindVertexArray(0);
  return mesh;
}

void GlResources::PointInstances(GLuint instanceBuffer, size_t first) {
  constexpr auto stride = static_cast<GLsizei>(INSTANCE_FLOATS * sizeof(float));
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (GLuint column = 0; column < 5; ++column) {
    // Each of the five attributes takes four floats. For instance 3 and column 2 the offset is (3
    // * 20 + 2 * 4) * 4 = 272 bytes.
    const size_t offset = (first * INSTANCE_FLOATS + size_t{column} * 4) * sizeof(float);
    glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
  }
}

int GlResources::LookOf(std::string_view name) const {
  const auto it = textures_.find(name);
  return it == textures_.end() ? -1 : it->second.look;
}

GLuint GlResources::GetTexture(std::string_view name) {
  if (name.empty()) {
    if (!white_) {
      const uint8_t white[4] = {255, 255, 255, 255};
      glGenTextures(1, &white_);
      glBindTexture(GL_TEXTURE_2D, white_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
  }
  const TextureLibrary::Texture* source = art_.textures.FindTexture(name);
  if (!source || source->image.Empty()) {
    // The empty entry serves as a mark that the warning was given, so it is logged once per name.
    // Its id stays 0, and a picture that turns up later is therefore uploaded in full.
    auto [it, inserted] = textures_.try_emplace(std::string(name));
    if (inserted) Log::Warning(Concat("render: no texture named '", name, "'; drawing it white"));
    return White();
  }
  Texture& texture = textures_[std::string(name)];
  if (texture.version == source->version) return texture.id;
  const ImageData& image = source->image;
  GLint internal = GL_RGBA8;
  GLenum format = GL_RGBA;
  SetFormat(image, internal, format);
  // Rows are tightly packed. With GL's default alignment of 4, a one-channel picture 5 pixels wide
  // would be read as 8 bytes per row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A change of size or channels needs new storage, as a partial update can only write into
  // storage that fits.
  const bool fresh = !texture.id || texture.width != image.width ||
                     texture.height != image.height || texture.channels != image.channels;
  int y0 = 0, y1 = image.height;
  // Without a marked range of rows the whole picture is sent again.
  if (!fresh && source->dirtyY1 > source->dirtyY0) {
    y0 = source->dirtyY0;
    y1 = source->dirtyY1;
  }
  if (!texture.id) glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  if (fresh) {
    glTexImage2D(GL_TEXTURE_2D, 0, internal, image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // Stand-alone pictures repeat (wood grain); atlas pages never sample past a frame.
    const bool atlasPage = std::string_view(name).rfind("sprites/", 0) == 0;
    const GLint wrap = atlasPage ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    source->mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    texture.width = image.width;
    texture.height = image.height;
    texture.channels = image.channels;
    const auto powerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    // The channel count fills the low bits, and the flags add 8 for mipmaps, 16 for repeating, 32
    // and 64 for a power-of-two width and height. A mipmapped RGBA picture of 256x100 outside the
    // atlas gives 4 + 8 + 16 + 32 = 60.
    texture.look = image.channels | (source->mipmaps ? 8 : 0) | (atlasPage ? 0 : 16) |
                   (powerOfTwo(image.width) ? 32 : 0) | (powerOfTwo(image.height) ? 64 : 0);
    // Levels of the former size no longer fit; emptying the list makes the loop below allocate
    // them anew.
    texture.levels.clear();
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, image.width, y1 - y0, format, GL_UNSIGNED_BYTE,
                    image.At(0, y0));
  }
  // The smaller levels are made here, and only for the rows that changed: a software driver
  // makes them by drawing, which costs a shader build and a pass per level every time.
  if (source->mipmaps) {
    if (texture.levels.empty()) {
      // Each side halves down to 1 on its own: 8x2 gives 4x1, 2x1 and 1x1, while a 1x1 picture
      // gets no further levels.
      for (int w = image.width, h = image.height; w > 1 || h > 1;) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        texture.levels.emplace_back(w, h, image.channels);
      }
    }
    const ImageData* above = &image;
    for (int level = 1; level <= static_cast<int>(texture.levels.size()); ++level) {
      ImageData& target = texture.levels[static_cast<size_t>(level - 1)];
      y0 /= 2;
      // The start rounds down and the end rounds up, so half-covered rows are redone too: rows 5
      // to 8 (end excluded) become 2 to 4, then 1 to 2. The limit can leave nothing, as when row 4
      // of a five-row picture gives 2 to 2 in a two-row level; the upload is then skipped.
      y1 = std::min(target.height, (y1 + 1) / 2);
      TextureLibrary::Downsample(*above, target, y0, y1);
      if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, level, internal, target.width, target.height, 0, format,
                     GL_UNSIGNED_BYTE, target.pixels.data());
      } else if (y1 > y0) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, y0, target.width, y1 - y0, format,
                        GL_UNSIGNED_BYTE, target.At(0, y0));
      }
      // Each level is reduced from the one just finished, so the loop must run from large to
      // small.
      above = &target;
    }
  }
  art_.textures.MarkUploaded(name);
  texture.version = source->version;
  return texture.id;
}

}  // namespace engine
