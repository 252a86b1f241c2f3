#pragma once

#include <GLES3/gl3.h>

namespace engine {

// A colour texture and a depth buffer to draw part of a frame into at its own size, then draw
// the texture over the frame's target, filtered to its size (or copy it there, at the same size).
class ScaledTarget {
 public:
  ScaledTarget() = default;
  ~ScaledTarget();
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;

  // Makes or remakes the buffers at this size; false (logged) when the driver refuses them.
  bool Resize(int width, int height);
  void Bind() const;
  GLuint Texture() const { return color_; }
  GLuint Framebuffer() const { return framebuffer_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
  int refusedWidth_ = 0;
  int refusedHeight_ = 0;
};

}  // namespace engine
