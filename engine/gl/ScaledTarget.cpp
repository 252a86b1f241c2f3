/*
 * Pairs a colour texture with a depth-stencil renderbuffer under one framebuffer, rebuilt only
 * when the size asked for changes. Resize must answer true before Bind is of use: until then, and
 * after a refusal, the names are 0 and Bind selects framebuffer 0.
 */
#include "engine/gl/ScaledTarget.h"

#include "engine/core/Log.h"
#include "engine/gl/GlShader.h"

namespace engine {

ScaledTarget::~ScaledTarget() { Release(); }

void ScaledTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool ScaledTarget::Resize(int width, int height) {
  // A matching size keeps the picture; another size drops it, and the new texels are undefined
  // until drawn.
  if (framebuffer_ && width == width_ && height == height_) return true;
  // A size the driver refused is not asked for again (nor logged again) each frame.
  if (width == refusedWidth_ && height == refusedHeight_) return false;
  Release();
  GLint previous = 0;
  // Put back below, so a caller in the middle of a frame keeps its target; the texture and
  // renderbuffer bindings are not restored.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter needs mipmaps; with only level 0 the texture would be incomplete
  // and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  CheckGlErrors("scaled target");
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error(Concat("render: the scaled world's framebuffer is incomplete (", status, ")"));
    Release();
    // Only the latest refusal is remembered, and Release leaves it alone.
    refusedWidth_ = width;
    refusedHeight_ = height;
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void ScaledTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

}  // namespace engine
