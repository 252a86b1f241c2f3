#pragma once

#include <GLES3/gl3.h>

#include "engine/render/ImageData.h"

namespace engine {

// An off-screen colour and depth target of a fixed size, for screenshots and tests.
class Framebuffer {
 public:
  Framebuffer() = default;
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  bool Create(int width, int height);
  void Bind() const;
  static void BindDefault();
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The bound framebuffer's pixels, bottom row first, RGBA.
  static ImageData ReadPixels(int width, int height);

 private:
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
