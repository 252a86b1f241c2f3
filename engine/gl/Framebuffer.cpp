/*
 * Owns a framebuffer object with a colour and a combined depth and stencil renderbuffer, to draw
 * into instead of a window. Create must succeed before Bind is of use, and reading back works on
 * whichever framebuffer is bound at that moment.
 */
#include "engine/gl/Framebuffer.h"

#include "engine/core/Log.h"
#include "engine/gl/GlShader.h"

namespace engine {

Framebuffer::~Framebuffer() {
  // An object that never reached Create holds only zeros and makes no GL call here; otherwise the
  // context must still be current.
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

// Leaves the new framebuffer bound, also on failure, in which case the names stay in the fields
// for the destructor to delete.
bool Framebuffer::Create(int width, int height) {
  width_ = width;
  height_ = height;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  CheckGlErrors("framebuffer create");
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error(Concat("render: off-screen framebuffer incomplete (", status, ")"));
    return false;
  }
  return true;
}

void Framebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void Framebuffer::BindDefault() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

ImageData Framebuffer::ReadPixels(int width, int height) {
  ImageData image(width, height, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  CheckGlErrors("read pixels");
  return image;
}

}  // namespace engine
